// zuq course build SRC OUT: a readable course (course.toml, words.tsv,
// sentences.tsv, pages/ and the files of its static folder) made into the
// CD folder OUT as Setup and Velmor read it. Every output has a fingerprint
// of what it is made from, kept beside OUT in "OUT.zuq-build"; a build
// remakes only the outputs whose fingerprint changed, in a staging copy of
// OUT that replaces OUT only when the whole build succeeded.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "tools/zuq/command.h"
#include "tools/zuq/course_rules.h"
#include "tools/zuq/course_source.h"
#include "tools/zuq/exercise_form.h"
#include "tools/zuq/pack_writer.h"
#include "velmor/content/archive_choice.h"
#include "velmor/content/page_cipher.h"
#include "velmor/exercises/exercise_page.h"
#include "velmor/words/word_files.h"

extern char** environ;

namespace quenlory::zuq {

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxSourceBytes = 16u << 20;

std::string Fingerprint(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  std::ostringstream s;
  s << std::hex << h << "-" << bytes.size();
  return s.str();
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxSourceBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  fs::remove(path, ec);  // a hard link to the previous build's file is not written through
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

// Runs a program with its arguments (no shell); true when it exits with 0.
bool Run(const std::vector<std::string>& argv, std::ostream& err) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    err << "zuq: cannot run " << argv[0] << "\n";
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    err << "zuq: " << argv[0] << " failed\n";
    return false;
  }
  return true;
}

// One file of the CD and what it is made from.
struct Output {
  std::string fingerprint;
  std::optional<std::string> bytes;  // written as they are
  std::string speak;                 // a sound spoken from this text
};

// A program that makes a set of files in a folder it is given.
struct Step {
  std::string name;
  std::vector<std::string> argv;  // "{OUT}" stands for the folder
  std::string into;               // where its files go in the CD
  std::string fingerprint;
};

struct BuildState {
  std::map<std::string, std::string> files;                                       // path -> fingerprint
  std::map<std::string, std::pair<std::string, std::vector<std::string>>> steps;  // name -> fingerprint, files
};

BuildState ReadState(const fs::path& file) {
  BuildState s;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string kind, fingerprint, name;
    std::getline(fields, kind, '\t');
    std::getline(fields, fingerprint, '\t');
    std::getline(fields, name, '\t');
    if (kind == "file") {
      s.files[name] = fingerprint;
    } else if (kind == "step") {
      auto& [fp, files] = s.steps[name];
      fp = fingerprint;
      for (std::string path; std::getline(fields, path, '\t');) files.push_back(path);
    }
  }
  return s;
}

std::string StateText(const BuildState& s) {
  std::string text;
  for (const auto& [path, fp] : s.files) text += "file\t" + fp + "\t" + path + "\n";
  for (const auto& [name, step] : s.steps) {
    text += "step\t" + step.first + "\t" + name;
    for (const std::string& path : step.second) text += "\t" + path;
    text += "\n";
  }
  return text;
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class CourseBuild {
 public:
  CourseBuild(std::string src, std::string out, std::ostream& log, std::ostream& err)
      : src_(std::move(src)), out_(fs::absolute(out).lexically_normal()), log_(log), err_(err) {
    if (out_.filename().empty()) out_ = out_.parent_path();
  }

  int run() {
    std::vector<SourceError> errors;
    const std::optional<CourseSource> course = ReadCourseSource(src_, errors);
    if (course) plan(*course, errors);
    if (!errors.empty()) {
      for (const SourceError& e : errors)
        err_ << e.file << (e.line > 0 ? ":" + std::to_string(e.line) : "") << ": "
             << (e.field.empty() ? "" : e.field + ": ") << e.why << "\n";
      err_ << "zuq: course build: " << errors.size() << (errors.size() == 1 ? " error" : " errors") << "; "
           << out_.string() << " is left as it was\n";
      return kFailed;
    }
    return build(*course);
  }

 private:
  fs::path statePath() const { return out_.string() + ".zuq-build"; }
  fs::path stagingPath() const { return out_.string() + ".zuq-staging"; }

  void add(const std::string& path, std::string bytes) {
    Output o;
    o.fingerprint = Fingerprint(bytes);
    o.bytes = std::move(bytes);
    outputs_[path] = std::move(o);
  }

  // Text for the CD in Windows-1256, or an error naming where it came from.
  std::string encode(const std::string& text, const SourceError& where, std::vector<SourceError>& errors) {
    std::string bad;
    if (std::optional<std::string> encoded = ToCp1256(text, bad)) return *encoded;
    SourceError e = where;
    e.why = "'" + bad + "' cannot be written in Windows-1256";
    errors.push_back(e);
    return {};
  }

  void plan(const CourseSource& c, std::vector<SourceError>& errors) {
    planStatic(c, errors);
    planSettings(c, errors);
    planWords(c, errors);
    planPages(c, errors);
    planSteps(errors);
  }

  void planStatic(const CourseSource& c, std::vector<SourceError>& errors) {
    const fs::path folder = fs::path(src_) / c.staticFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      errors.push_back({"course.toml", 0, "static", "no folder " + c.staticFolder});
      return;
    }
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string relative = fs::relative(it->path(), folder).generic_string();
      std::optional<std::string> bytes = ReadFile(it->path());
      if (!bytes)
        errors.push_back({c.staticFolder + "/" + relative, 0, "", "cannot be read"});
      else
        add(relative, std::move(*bytes));
    }
  }

  void planSettings(const CourseSource& c, std::vector<SourceError>& errors) {
    auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
    std::vector<std::string> ini = {"[ZuQSetting]",
                                    "AlwaysUpdate=" + yes(c.alwaysUpdate),
                                    "Nodownload=" + yes(c.noDownload),
                                    "SetResolution=" + yes(c.setResolution),
                                    "Level=" + std::to_string(c.level),
                                    "ShowLink=" + yes(c.showLink),
                                    "RealMode=" + yes(c.realMode),
                                    "URLPath=" + c.urlPath,
                                    "Lang=" + std::to_string(c.edition)};
    for (const Edition& e : c.editions) {
      ini.push_back("Lang" + std::to_string(e.number) + "=" + e.file);
      ini.push_back("LangName" + std::to_string(e.number) + "=" + e.name);
    }
    ini.insert(ini.end(),
               {"", "[ZuQContent]", "PagePassPhrase=" + c.passPhrase, "DefaultPassPhrase=" + c.defaultPassPhrase,
                "KeyFiller=" + c.keyFiller, "PackShift=" + std::to_string(c.packShift)});
    add("Data/ZuQ.ini", encode(CrLf(ini), {"course.toml", 1, "settings", ""}, errors));
    bool current = false;
    for (const Edition& e : c.editions) {
      current |= e.number == c.edition;
      std::vector<std::string> lines = {"[ZuQSettings]",
                                        "Font=" + e.font,
                                        "FontSize=" + std::to_string(e.fontSize),
                                        "FontSmallSize=" + std::to_string(e.fontSmallSize),
                                        "",
                                        "[MainString]",
                                        "ProgName=" + e.program,
                                        "Lang=" + e.caption,
                                        "Meaning=" + e.meaning};
      for (std::size_t i = 0; i < e.lessonTitles.size(); ++i)
        lines.push_back("Lesson" + std::to_string(i + 1) + "=" + e.lessonTitles[i]);
      add("Data/" + e.file + ".inf", encode(CrLf(lines), {"course.toml", e.line, "editions", ""}, errors));
      for (const Lesson& l : c.lessons)
        if (static_cast<std::size_t>(l.number) > e.lessonTitles.size())
          errors.push_back({"course.toml", e.line, "editions.lessons",
                            "no title for lesson " + std::to_string(l.number) + " in edition " + e.file});
    }
    if (!current) errors.push_back({"course.toml", 1, "settings.edition", "no edition of that number"});
    for (const Lesson& l : c.lessons) {
      std::vector<std::string> lines;
      for (const LessonPage& p : l.pages) {
        if (!fs::is_regular_file(fs::path(src_) / "pages" / p.page))
          errors.push_back({"course.toml", p.line, "lessons.pages.page", "no page pages/" + p.page});
        lines.push_back("\\M1\\" + fs::path(p.page).stem().string() + ".s|" + std::to_string(p.kind));
      }
      add("Data/L" + std::to_string(c.level) + "/" + std::to_string(l.number) + ".inf", CrLf(lines));
    }
  }

  void planSound(const std::string& name, const std::string& sound, const std::string& table, std::int64_t line,
                 std::vector<SourceError>& errors) {
    if (sound.empty()) return;
    const std::string path = "Sounds/" + name + ".wav";
    if (sound.starts_with("file:")) {
      std::optional<std::string> bytes = ReadFile(fs::path(src_) / sound.substr(5));
      if (!bytes)
        errors.push_back({table, line, "sound", "cannot read the recording " + sound.substr(5)});
      else
        add(path, std::move(*bytes));
      return;
    }
    Output o;
    o.speak = sound;
    o.fingerprint = Fingerprint("espeak-ng -v ar\n" + sound);
    outputs_[path] = std::move(o);
  }

  void planWords(const CourseSource& c, std::vector<SourceError>& errors) {
    for (const WordRow& w : c.words) {
      std::string line;
      for (std::size_t i = 0; i < w.fields.size(); ++i) line += (i ? ";" : "") + w.fields[i];
      add("Exp/" + w.name, encode(CrLf({"[ZuQ]", line}), {"words.tsv", w.line, "", ""}, errors));
      for (const auto& [edition, text] : w.translations) {
        translationFolders_.insert(edition);
        add(edition + "/" + w.name, encode(CrLf({w.name, text}), {"words.tsv", w.line, edition, ""}, errors));
      }
      planSound(w.name, w.sound, "words.tsv", w.line, errors);
      if (!w.picture.empty()) pictures_ += w.name + " " + w.picture + "\n";
      rows_.insert(w.name);
    }
    for (const SentenceRow& s : c.sentences) {
      const std::string line = s.arabic + ";" + s.transliteration + ";;;" + s.translation;
      add("Exp/" + s.name, encode(CrLf({"[ZuQ]", line}), {"sentences.tsv", s.line, "", ""}, errors));
      planSound(s.name, s.sound, "sentences.tsv", s.line, errors);
      rows_.insert(s.name);
    }
  }

  void planPages(const CourseSource& c, std::vector<SourceError>& errors) {
    const velmor::CipherKey key = velmor::MakeCipherKey(c.passPhrase, c.defaultPassPhrase, c.keyFiller);
    std::error_code ec;
    std::vector<fs::path> pages;
    for (fs::directory_iterator it(fs::path(src_) / "pages", ec), end; !ec && it != end; it.increment(ec))
      if (common::EqualsNoCase(it->path().extension().string(), ".htm")) pages.push_back(it->path());
    for (const fs::path& path : pages) {
      const std::string file = "pages/" + path.filename().string();
      std::optional<std::string> text = ReadFile(path);
      if (!text) {
        errors.push_back({file, 0, "", "cannot be read"});
        continue;
      }
      if (!insertExercise(path, file, *text, errors)) continue;
      std::string page;
      std::int64_t n = 0;
      for (const std::string& line : common::SplitLines(*text)) {
        ++n;
        page += encode(line, {file, n, "text", ""}, errors) + "\n";
      }
      if (!text->ends_with("\n") && !page.empty()) page.pop_back();
      const std::vector<velmor::ExerciseLink> links = velmor::ReadPageLinks(*text);
      auto lineOf = [&](const std::string& markup) {
        const std::size_t at = text->find(markup.substr(0, std::min<std::size_t>(markup.size(), 40)));
        return at == std::string::npos
                   ? 0
                   : static_cast<std::int64_t>(std::count(text->begin(), text->begin() + static_cast<long>(at), '\n') +
                                               1);
      };
      if (!common::ContainsNoCase(path.filename().string(), "index.")) {
        for (const velmor::ExerciseLink& link : links) {
          for (const std::string& name : WordLinkNames({link})) {
            const velmor::WordName word = velmor::WordNameOf(name, path.filename().string());
            if (rows_.count(word.base) == 0)
              errors.push_back(
                  {file, lineOf(link.Markup), "href",
                   "'" + name + "' links " + word.base + ", which has no row in words.tsv or sentences.tsv"});
          }
        }
        const auto declared = std::find_if(links.begin(), links.end(),
                                           [](const auto& l) { return IsExerciseLink(l.Target); });
        for (const CourseFault& f : ExerciseFaults(links))
          errors.push_back({file, lineOf(declared->Markup), f.what, f.why});
      }
      velmor::CryptBytes(reinterpret_cast<std::uint8_t*>(page.data()), page.size(), key, true);
      add("M1/" + path.stem().string() + ".s", std::move(page));
    }
  }

  // The short form of the page's exercise, when it has one, in place of its
  // marker. False when the page cannot be built.
  bool insertExercise(const fs::path& page, const std::string& file, std::string& text,
                      std::vector<SourceError>& errors) {
    const fs::path form = page.parent_path() / (page.stem().string() + ".exercise.toml");
    const std::string formFile = "pages/" + form.filename().string();
    const std::size_t marker = text.find(kExerciseMarker);
    std::error_code ec;
    if (!fs::exists(form, ec)) {
      if (marker == std::string::npos) return true;
      errors.push_back({file, 0, "exercise", std::string(kExerciseMarker) + " without " + formFile});
      return false;
    }
    if (marker == std::string::npos) {
      errors.push_back({formFile, 0, "", "its page has no " + std::string(kExerciseMarker)});
      return false;
    }
    const std::optional<std::string> source = ReadFile(form);
    const std::optional<std::string> markup = source ? ExerciseMarkup(formFile, *source, errors) : std::nullopt;
    if (!source) errors.push_back({formFile, 0, "", "cannot be read"});
    if (!markup) return false;
    text.replace(marker, std::string(kExerciseMarker).size(), *markup);
    return true;
  }

  void planSteps(std::vector<SourceError>& errors) {
    const fs::path media = fs::path(src_) / "media";
    const std::optional<std::string> drawer = ReadFile(media / "draw_pictures.py");
    const std::optional<std::string> pagePictures = ReadFile(media / "pictures.txt");
    const std::optional<std::string> windows = ReadFile(media / "draw_window_pictures.py");
    if (!drawer || !pagePictures || !windows) {
      errors.push_back({"media", 0, "", "needs draw_pictures.py, pictures.txt and draw_window_pictures.py"});
      return;
    }
    pictures_ = *pagePictures + pictures_;
    steps_.push_back({"pictures",
                      {"/usr/bin/python3", (media / "draw_pictures.py").string(), "{LIST}", "{OUT}"},
                      "Images",
                      Fingerprint(*drawer + "\n" + pictures_)});
    steps_.push_back({"window pictures",
                      {"/usr/bin/python3", (media / "draw_window_pictures.py").string(), "{OUT}"},
                      "",
                      Fingerprint(*windows)});
  }

  // --- making OUT

  int build(const CourseSource& c) {
    const BuildState old = ReadState(statePath());
    BuildState now;
    std::error_code ec;
    const bool outExists = fs::is_directory(out_, ec);
    std::set<std::string> changed;
    for (const auto& [path, o] : outputs_) {
      now.files[path] = o.fingerprint;
      const auto was = old.files.find(path);
      if (!outExists || was == old.files.end() || was->second != o.fingerprint || !fs::exists(out_ / path, ec))
        changed.insert(path);
    }
    std::vector<const Step*> steps;
    for (const Step& s : steps_) {
      const auto was = old.steps.find(s.name);
      bool same = outExists && was != old.steps.end() && was->second.first == s.fingerprint;
      if (same)
        for (const std::string& f : was->second.second) same = same && fs::exists(out_ / f, ec);
      if (same)
        now.steps[s.name] = was->second;
      else
        steps.push_back(&s);
    }
    const bool packsSame = packsUpToDate(c, old, now);
    std::set<std::string> obsolete;
    for (const auto& [path, fp] : old.files)
      if (!now.files.count(path)) obsolete.insert(path);
    if (changed.empty() && steps.empty() && obsolete.empty() && packsSame) {
      log_ << "zuq: course build: " << out_.string() << " is up to date\n";
      return kOk;
    }

    const fs::path stage = stagingPath();
    fs::remove_all(stage, ec);
    if (!stageCopy(stage)) return fail(stage, "cannot make the staging folder " + stage.string());
    int spoken = 0;
    for (const std::string& path : changed) {
      const Output& o = outputs_.at(path);
      if (o.bytes) {
        if (!WriteFile(stage / path, *o.bytes)) return fail(stage, "cannot write " + path);
      } else {
        fs::create_directories((stage / path).parent_path(), ec);
        fs::remove(stage / path, ec);
        // The text goes in a file, so that no text reads as an option.
        const fs::path text = stage.string() + ".text";
        if (!WriteFile(text, o.speak) ||
            !Run({"espeak-ng", "-v", "ar", "-w", (stage / path).string(), "-f", text.string()}, err_))
          return fail(stage, "cannot speak " + path);
        fs::remove(text, ec);
        ++spoken;
      }
    }
    for (const Step* s : steps) {
      std::vector<std::string> made;
      if (!runStep(*s, stage, made)) return fail(stage, "the step '" + s->name + "' failed");
      now.steps[s->name] = {s->fingerprint, made};
    }
    const int packs = writePacks(c, stage, now, old);
    if (packs < 0) return fail(stage, "cannot write a pack archive");
    // What the last build made and this one does not: gone from the CD.
    obsolete.clear();
    std::set<std::string> stepFiles;
    for (const auto& [name, step] : now.steps) stepFiles.insert(step.second.begin(), step.second.end());
    for (const auto& [path, fp] : old.files)
      if (!now.files.count(path) && !stepFiles.count(path)) obsolete.insert(path);
    for (const auto& [name, step] : old.steps)
      for (const std::string& path : step.second)
        if (!now.files.count(path) && !stepFiles.count(path)) obsolete.insert(path);
    for (const std::string& path : obsolete) fs::remove(stage / path, ec);

    // OUT becomes the staging folder whole.
    const fs::path previous = out_.string() + ".zuq-previous";
    fs::remove_all(previous, ec);
    if (outExists) fs::rename(out_, previous, ec);
    if (ec) return fail(stage, "cannot move " + out_.string() + " aside: " + ec.message());
    fs::rename(stage, out_, ec);
    if (ec) {
      std::error_code back;
      if (outExists) fs::rename(previous, out_, back);
      return fail(stage, "cannot move the staging folder into place: " + ec.message());
    }
    fs::remove_all(previous, ec);
    if (!WriteFile(statePath(), StateText(now))) err_ << "zuq: cannot write " << statePath().string() << "\n";
    log_ << "zuq: course build: " << changed.size() << " files written (" << spoken << " sounds spoken), "
         << steps.size() << " drawing steps run, " << packs << " archives packed, " << obsolete.size()
         << " files removed, into " << out_.string() << "\n";
    return kOk;
  }

  int fail(const fs::path& stage, const std::string& why) {
    std::error_code ec;
    fs::remove_all(stage, ec);
    err_ << "zuq: course build: " << why << "; " << out_.string() << " is left as it was\n";
    return kFailed;
  }

  // OUT's files linked into the staging folder, so that only what changes is
  // written again.
  bool stageCopy(const fs::path& stage) {
    std::error_code ec;
    fs::create_directories(stage, ec);
    if (ec) return false;
    if (!fs::is_directory(out_, ec)) return true;
    for (fs::recursive_directory_iterator it(out_, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path to = stage / fs::relative(it->path(), out_);
      std::error_code one;
      if (it->is_directory(one)) {
        fs::create_directories(to, one);
      } else {
        fs::create_hard_link(it->path(), to, one);
        if (one) fs::copy(it->path(), to, fs::copy_options::copy_symlinks, one);
      }
      if (one) return false;
    }
    return !ec;
  }

  bool runStep(const Step& s, const fs::path& stage, std::vector<std::string>& made) {
    std::error_code ec;
    const fs::path work = stage.string() + ".step";
    fs::remove_all(work, ec);
    fs::create_directories(work / "out", ec);
    if (!WriteFile(work / "list.txt", pictures_)) return false;
    std::vector<std::string> argv = s.argv;
    for (std::string& a : argv) {
      if (a == "{OUT}") a = (work / "out").string();
      if (a == "{LIST}") a = (work / "list.txt").string();
    }
    if (!Run(argv, err_)) return false;
    for (fs::recursive_directory_iterator it(work / "out", ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      const std::string relative = (fs::path(s.into) / fs::relative(it->path(), work / "out")).generic_string();
      const std::optional<std::string> bytes = ReadFile(it->path());
      if (!bytes || !WriteFile(stage / relative, *bytes)) return false;
      made.push_back(relative);
    }
    fs::remove_all(work, ec);
    return true;
  }

  // The archives and their members: M1's pages, the word pictures, the word
  // and sentence files, the sounds and the translations, each in the archive
  // the fetcher looks in.
  std::map<std::string, std::map<std::string, std::string>> packMembers(const BuildState& now) const {
    std::map<std::string, std::map<std::string, std::string>> packs;  // archive -> path -> fingerprint
    auto consider = [&](const std::string& path, const std::string& fp) {
      const fs::path p(path);
      const std::string folder = p.parent_path().generic_string();
      const std::string ext = common::ToLowerAscii(p.extension().string());
      const bool translation = translationFolders_.count(folder) > 0;
      const bool member = (folder == "M1" && ext == ".s") || (folder == "Images" && ext == ".jpg") || folder == "Exp" ||
                          (folder == "Sounds" && ext == ".wav") || translation;
      const std::string archive =
          velmor::PackArchiveFor("\\" + folder + "\\" + p.filename().string(), translation ? folder : "");
      if (member) packs["Data/" + archive][path] = fp;
    };
    for (const auto& [path, fp] : now.files) consider(path, fp);
    for (const auto& [name, step] : now.steps)
      for (const std::string& path : step.second) consider(path, step.first + ":" + path);
    return packs;
  }

  static std::string PackFingerprint(const std::map<std::string, std::string>& members, std::int64_t shift) {
    std::string all = std::to_string(shift) + "\n";
    for (const auto& [path, fp] : members) all += path + "\t" + fp + "\n";
    return Fingerprint(all);
  }

  bool packsUpToDate(const CourseSource& c, const BuildState& old, BuildState& now) const {
    std::error_code ec;
    bool same = true;
    for (const auto& [archive, members] : packMembers(now)) {
      const std::string fp = PackFingerprint(members, c.packShift);
      now.files[archive] = fp;
      const auto was = old.files.find(archive);
      same = same && was != old.files.end() && was->second == fp && fs::exists(out_ / archive, ec);
    }
    return same;
  }

  int writePacks(const CourseSource& c, const fs::path& stage, BuildState& now, const BuildState& old) {
    int written = 0;
    std::error_code ec;
    for (const auto& [archive, members] : packMembers(now)) {
      const std::string fp = PackFingerprint(members, c.packShift);
      now.files[archive] = fp;
      const auto was = old.files.find(archive);
      if (was != old.files.end() && was->second == fp && fs::exists(stage / archive, ec)) continue;
      std::vector<PackMember> content;
      for (const auto& [path, memberFp] : members) {
        std::optional<std::string> bytes = ReadFile(stage / path);
        if (!bytes) return -1;
        content.push_back({fs::path(path).filename().string(), std::move(*bytes)});
      }
      const PackLayout layout{.shift = static_cast<std::uint8_t>(c.packShift), .gap = 1, .plain = false};
      if (!WriteFile(stage / archive, BuildPack(content, layout))) return -1;
      ++written;
    }
    return written;
  }

  std::string src_;
  fs::path out_;
  std::ostream& log_;
  std::ostream& err_;
  std::map<std::string, Output> outputs_;
  std::vector<Step> steps_;
  std::string pictures_;  // "name codepoint" lines to draw
  std::set<std::string> rows_;
  std::set<std::string> translationFolders_;  // the editions' translation folders ("Tur")
};

int CourseBuildCommand(CommandContext& c) { return CourseBuild(c.args[0], c.args[1], c.out, c.err).run(); }

}  // namespace

std::vector<Command> CourseBuildCommands() {
  return {{{"course", "build"},
           "SRC OUT",
           "build the course CD folder OUT from the readable course in SRC (course.toml, words.tsv,\n"
           "      sentences.tsv, pages/, media/ and the static folder); only what changed is made again,\n"
           "      and OUT is replaced only when the whole build succeeds",
           CourseBuildCommand,
           2,
           2}};
}

}  // namespace quenlory::zuq
