// zuq course check CD [--allow-missing PATH]...: a course CD folder read as
// the courseware reads it, with one line for each problem found ("file: what:
// why") and a summary line. The readers are the courseware's own: settings
// and language files through the INI access, manifests through
// ReadLessonManifest, pages through the page cipher, links and exercises
// through the exercise page readers, word files through the word file
// readers, archives through the pack walk. Paths are taken by the
// courseware's course path rule (velmor/content/course_paths.h), so a path
// the courseware refuses is a problem here and is never read; the check
// follows no link and opens only regular files, so nothing outside the
// course folder is read.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/ini.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/api/file_system.h"
#include "tools/zuq/command.h"
#include "tools/zuq/check_packs.h"
#include "tools/zuq/course_rules.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/content/archive_choice.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/formats/exercise_markup.h"
#include "velmor/formats/page_cipher.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/words/word_files.h"

namespace quenlory::zuq {

namespace {

namespace fs = std::filesystem;

// No course file the check reads is larger than this; a larger one is a
// problem of its own rather than a reason to read without bound.
constexpr std::uintmax_t kMaxCheckedFileBytes = 16u << 20;

// The fonts the courseware's windows are drawn in.
constexpr const char* kCourseFonts[] = {"a01", "a02", "a04", "a05", "a08"};

const char* const kSettingsFile = "Data/ZuQ.ini";

class CourseCheck {
 public:
  CourseCheck(std::string cd, std::set<std::string> allowedMissing, std::ostream& out)
      : cd_(std::move(cd)), allowed_(std::move(allowedMissing)), out_(out) {}

  int run() {
    if (!fs::is_directory(cd_)) {
      problem(cd_, "course folder", "not a folder");
      return finish();
    }
    checkEntries();
    checkSettings();
    checkLanguages();
    checkManifests();
    checkPages();
    checkFonts();
    checkArchives();
    return finish();
  }

 private:
  // --- what every check uses

  // One line a problem, also when a name holds a line break: control
  // characters are printed as \xNN.
  void problem(const std::string& file, const std::string& what, const std::string& why) {
    out_ << Printable(file) << ": " << Printable(what) << ": " << Printable(why) << "\n";
    ++problems_;
  }

  static bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

  static std::string Printable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
      if (!IsControl(c)) {
        shown += c;
        continue;
      }
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(c);
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
    return shown;
  }

  int finish() {
    out_ << (problems_ == 0
                 ? "course check: no problems"
                 : "course check: " + std::to_string(problems_) + (problems_ == 1 ? " problem" : " problems"))
         << " in " << cd_ << " (" << pagesRead_ << " pages, " << wordsRead_ << " word and sentence files, "
         << archivesRead_ << " archives)\n";
    return problems_ == 0 ? kOk : kFailed;
  }

  // The host path of a CD-relative path ("M1/l1p1.s"), each part matched
  // without regard to case as the courseware's file names are; nullopt when
  // the course path rule refuses the path, some part is missing, or a part
  // is a link (the courseware follows none; checkEntries names them).
  std::optional<fs::path> find(const std::string& relative) const {
    const std::optional<std::vector<std::string_view>> parts = velmor::CoursePathComponents(relative);
    if (!parts) return std::nullopt;
    fs::path at = cd_;
    std::error_code ec;
    for (const std::string_view part : *parts) {
      std::optional<fs::path> match;
      if (fs::symlink_status(at / part, ec).type() != fs::file_type::not_found) {
        match = at / part;
      } else {
        for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
          if (common::EqualsNoCase(it->path().filename().string(), part)) match = it->path();
      }
      if (!match || fs::is_symlink(fs::symlink_status(*match, ec))) return std::nullopt;
      at = *match;
    }
    return at;
  }

  // find for a file the courseware opens: only a regular file (a FIFO would
  // hold the check, as it would the courseware).
  std::optional<fs::path> findFile(const std::string& relative) const {
    std::optional<fs::path> at = find(relative);
    std::error_code ec;
    if (at && !fs::is_regular_file(fs::symlink_status(*at, ec))) return std::nullopt;
    return at;
  }

  // Why the course path rule takes no file name `name` (IsCourseFileName).
  static std::string NotAFileName(const std::string& name) {
    return velmor::CoursePathFault(name).value_or("it holds a separator");
  }

  bool allowedMissing(const std::string& relative) const {
    return std::any_of(allowed_.begin(), allowed_.end(),
                       [&](const std::string& a) { return common::EqualsNoCase(a, relative); });
  }

  // The bytes of a CD-relative file; nullopt when it is no regular file of
  // the CD or larger than kMaxCheckedFileBytes.
  std::optional<std::string> read(const std::string& relative) {
    const std::optional<fs::path> file = findFile(relative);
    if (!file) return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (ec || size > kMaxCheckedFileBytes) return std::nullopt;
    return tool_.files().readFile(tool_.windowsPathOf(file->string()), kMaxCheckedFileBytes);
  }

  std::string ini(const std::string& relative, const std::string& section, const std::string& key) {
    const std::optional<fs::path> file = findFile(relative);
    if (!file) return {};
    return common::ReadIni(tool_.files(), tool_.windowsPathOf(file->string()), section, key);
  }

  // The names of the regular files of a CD folder that a course path can
  // name, sorted; none when the folder is missing. A name the rule refuses
  // ("a\b.s", ".x") is a problem, named once.
  std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    const std::optional<fs::path> at = find(folder);
    std::error_code ec;
    if (!at) return names;
    for (fs::directory_iterator it(*at, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
      const std::string name = it->path().filename().string();
      if (velmor::IsCourseFileName(name)) {
        names.push_back(name);
      } else if (unnameable_.insert(folder + "/" + name).second) {
        problem(folder + "/" + name, "file name", "no course path can name it (" + NotAFileName(name) + ")");
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // --- what lies in the course folder

  // Every link and every entry that is neither a file nor a folder: the
  // courseware follows no link out of a course and opens no FIFO, socket
  // or device, so each would be a file missing, or a hold-up.
  void checkEntries() {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(cd_, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::file_type type = it->symlink_status(ec).type();
      const std::string relative = it->path().lexically_relative(cd_).generic_string();
      if (type == fs::file_type::symlink)
        problem(relative, "link", "the courseware follows no link of a course (it reads as missing)");
      else if (type != fs::file_type::regular && type != fs::file_type::directory)
        problem(relative, "not a file", "the courseware opens no FIFO, socket or device (it reads as missing)");
      const std::string name = it->path().filename().string();
      if (std::any_of(name.begin(), name.end(), IsControl))
        problem(relative, "name", "holds a line break or another control character (no course file names it)");
    }
  }

  // --- the settings file and the language files

  void checkSettings() {
    if (!findFile(kSettingsFile)) {
      problem(kSettingsFile, "settings", "missing (the courseware would run on its defaults)");
      return;
    }
    for (const char* key : {"AlwaysUpdate", "Nodownload", "SetResolution", "ShowLink"})
      if (!common::ReadBoolean(ini(kSettingsFile, "ZuQSetting", key)))
        problem(kSettingsFile, std::string("ZuQSetting ") + key, "not true or false");
    level_ = common::ReadLenientNumber(ini(kSettingsFile, "ZuQSetting", "Level"));
    if (level_ == 0) level_ = 1;
    const std::optional<std::int32_t> lang = common::ReadWholeNumber(ini(kSettingsFile, "ZuQSetting", "Lang"));
    if (!lang || *lang < 1 || *lang > 8) problem(kSettingsFile, "ZuQSetting Lang", "not a language number from 1 to 8");
    for (int i = 1; i <= 8; ++i) {
      const std::string key = "Lang" + std::to_string(i);
      const std::string name = ini(kSettingsFile, "ZuQSetting", key);
      if (!name.empty() && !velmor::IsCourseFileName(name))
        problem(kSettingsFile, "ZuQSetting " + key,
                "the courseware refuses the language name " + name + ": " + NotAFileName(name));
      else if (!name.empty())
        languages_.push_back(name);
      else if (lang && *lang == i)
        problem(kSettingsFile, "ZuQSetting Lang", "language " + std::to_string(i) + " has no Lang" + std::to_string(i));
    }
    if (languages_.empty()) problem(kSettingsFile, "ZuQSetting Lang1 to Lang8", "no language");
    passPhrase_ = ini(kSettingsFile, "ZuQContent", "PagePassPhrase");
    defaultPassPhrase_ = ini(kSettingsFile, "ZuQContent", "DefaultPassPhrase");
    keyFiller_ = ini(kSettingsFile, "ZuQContent", "KeyFiller").substr(0, 1);
    if (passPhrase_.empty() && defaultPassPhrase_.empty())
      problem(kSettingsFile, "ZuQContent PagePassPhrase", "no pass phrase for the pages");
    const std::optional<std::int32_t> shift = common::ReadWholeNumber(ini(kSettingsFile, "ZuQContent", "PackShift"));
    if (!shift || *shift < 0 || *shift > 255)
      problem(kSettingsFile, "ZuQContent PackShift", "not a whole number from 0 to 255");
    else
      shift_ = static_cast<std::uint8_t>(*shift);
  }

  void checkLanguages() {
    const std::vector<std::int32_t> lessons = lessonNumbers();
    for (const std::string& lang : languages_) {
      const std::string file = "Data/" + lang + ".inf";
      if (!findFile(file)) {
        problem(file, "language file", "missing (Lang of " + std::string(kSettingsFile) + " names it)");
        continue;
      }
      if (ini(file, "ZuQSettings", "Font").empty()) problem(file, "ZuQSettings Font", "missing");
      for (const char* key : {"FontSize", "FontSmallSize"})
        if (!common::ReadWholeNumber(ini(file, "ZuQSettings", key)))
          problem(file, std::string("ZuQSettings ") + key, "not a whole number (the settings load stops there)");
      for (const char* key : {"ProgName", "Lang", "Meaning"})
        if (ini(file, "MainString", key).empty()) problem(file, std::string("MainString ") + key, "missing");
      for (const std::int32_t n : lessons)
        if (ini(file, "MainString", "Lesson" + std::to_string(n)).empty())
          problem(file, "MainString Lesson" + std::to_string(n), "no title for lesson " + std::to_string(n));
      if (!common::EqualsNoCase(lang, "Eng") && !find(lang))
        problem(lang, "translation folder", "missing (the " + lang + " edition's definitions)");
    }
  }

  // --- manifests and pages

  std::string levelFolder() const { return "Data/L" + std::to_string(level_); }

  // The manifest the courseware opens for lesson n.
  std::string manifestOf(std::int32_t n) const { return levelFolder() + "/" + std::to_string(n) + ".inf"; }

  // The lessons of the level folder's manifests, each once, sorted: a file
  // whose name is a number ("01.inf") counts for the lesson whose manifest
  // it would be, and is a problem when it is not that manifest's own name.
  std::vector<std::int32_t> lessonNumbers() {
    std::set<std::int32_t> numbers;
    for (const std::string& name : filesIn(levelFolder())) {
      if (!common::EqualsNoCase(fs::path(name).extension().string(), ".inf")) continue;
      const std::optional<std::int32_t> n = common::ReadWholeNumber(fs::path(name).stem().string());
      if (!n) continue;
      numbers.insert(*n);
      const std::string file = levelFolder() + "/" + name;
      if (!common::EqualsNoCase(file, manifestOf(*n)) && misnamed_.insert(file).second)
        problem(file, "manifest",
                "the courseware opens " + manifestOf(*n) + " for lesson " + std::to_string(*n) + ", never this file");
    }
    return {numbers.begin(), numbers.end()};
  }

  void checkManifests() {
    const std::vector<std::int32_t> lessons = lessonNumbers();
    if (lessons.empty()) problem(levelFolder(), "lesson manifests", "none");
    for (const std::int32_t n : lessons) {
      const std::string file = manifestOf(n);
      if (!findFile(file)) {
        problem(file, "manifest", "missing (lesson " + std::to_string(n) + " has no manifest of its own name)");
        continue;
      }
      const std::optional<std::string> text = read(file);
      if (!text) {
        problem(file, "manifest", "cannot be read");
        continue;
      }
      const std::vector<velmor::ManifestPage> pages = velmor::ReadLessonManifest(*text);
      if (pages.empty()) problem(file, "manifest", "lists no page");
      for (const velmor::ManifestPage& page : pages) {
        if (const std::optional<std::string> fault = velmor::CoursePathFault(page.path))
          problem(file, "page " + page.path, "the courseware refuses this path: " + *fault);
        else if (!findFile(page.path))
          problem(file, "page " + page.path, "no such file");
        if (page.kind < 0 || page.kind > 2)
          problem(file, "page " + page.path, "kind " + std::to_string(page.kind) + " is not 0, 1 or 2");
      }
    }
  }

  void checkPages() {
    const formats::CipherKey key = formats::MakeCipherKey(passPhrase_, defaultPassPhrase_, keyFiller_);
    for (const std::string& name : filesIn("M1")) {
      if (!common::EqualsNoCase(fs::path(name).extension().string(), ".s")) continue;
      const std::string file = "M1/" + name;
      const std::optional<std::string> bytes = read(file);
      if (!bytes || bytes->empty()) {
        problem(file, "page", "cannot be read or is empty");
        continue;
      }
      ++pagesRead_;
      // The courseware's own test first: a page that fails it is shown to
      // the learner as damaged.
      const formats::Parsed<std::string> page = formats::ReadPage(*bytes, key, file);
      if (!page) {
        problem(file, "page",
                "does not decipher to a document with the pass phrase of " + std::string(kSettingsFile) + ": " +
                    page.fault().why + "; the courseware shows it as a damaged page");
        continue;
      }
      const std::string& text = *page;
      if (!common::ContainsNoCase(text, "<html") || !common::ContainsNoCase(text, "</body>")) {
        problem(file, "page", "does not decipher to HTML with the pass phrase of " + std::string(kSettingsFile));
        continue;
      }
      const std::vector<formats::ExerciseLink> links = formats::ReadPageLinks(text);
      if (common::ContainsNoCase(name, "index.")) {
        checkLessonLinks(file, links);
        continue;
      }
      checkWordLinks(file, name, links);
      checkExercise(file, text);
    }
  }

  void checkLessonLinks(const std::string& file, const std::vector<formats::ExerciseLink>& links) {
    for (const formats::ExerciseLink& link : links) {
      const std::string name = velmor::FileNameOf("/" + link.Target);
      if (name.size() < 3 || !common::EqualsNoCase(name.substr(0, 2), "le")) continue;
      // The courseware reads the rest of the name as the lesson number.
      const std::optional<std::int32_t> n = common::ReadWholeNumber(name.substr(2));
      if (!n) {
        problem(file, "lesson link " + link.Target, "no lesson number after \"" + name.substr(0, 2) + "\"");
        continue;
      }
      const std::string manifest = manifestOf(*n);
      if (!findFile(manifest)) problem(file, "lesson link " + link.Target, "no manifest " + manifest);
    }
  }

  void checkWordLinks(const std::string& file, const std::string& pageName,
                      const std::vector<formats::ExerciseLink>& links) {
    for (const std::string& name : WordLinkNames(links)) checkWord(file, pageName, name);
  }

  void checkWord(const std::string& page, const std::string& pageName, const std::string& linkName) {
    const velmor::WordName word = velmor::WordNameOf(linkName, pageName);
    const std::string what = "word link " + linkName;
    if (!velmor::IsCourseFileName(word.base)) {
      problem(page, what, "does not name a file");
      return;
    }
    const std::string expFile = "Exp/" + word.base;
    const std::optional<fs::path> exp = findFile(expFile);
    if (!exp) {
      problem(page, what, "no word file " + expFile);
      return;
    }
    if (!checkedWords_.insert(common::ToLowerAscii(expFile)).second) return;
    ++wordsRead_;
    const std::vector<std::string> lines = velmor::ReadFirstLines(tool_.files(), tool_.windowsPathOf(exp->string()), 2);
    if (lines.size() < 2 || lines[0] != velmor::kWordFileHeader) {
      problem(expFile, "header",
              "the first line is not " + std::string(velmor::kWordFileHeader) + " or no second line");
      return;
    }
    expectMedia(expFile, "Sounds/" + word.base + ".wav", "sound");
    if (word.sentence) {
      const std::optional<std::string> translation = velmor::SentenceTranslation(lines[1]);
      if (!translation || translation->empty()) problem(expFile, "field 4", "the sentence has no translation");
      return;
    }
    // Any kind code reads (one the card does not know shows no form rows),
    // and missing fields read as empty: a card without its headword is a
    // fault, and so is a field past the kind code, where a ";" inside a
    // field has moved the definition and the kind code.
    const std::vector<std::string> fields = velmor::SplitFields(lines[1]);
    if (velmor::FieldOf(fields, 0).empty()) problem(expFile, "field 0", "no headword");
    if (fields.size() > velmor::kWordFieldCount)
      problem(expFile, "fields",
              std::to_string(fields.size()) + " fields, the card reads " + std::to_string(velmor::kWordFieldCount) +
                  ": a ';' inside a field moves the fields after it");
    expectMedia(expFile, "Images/" + word.base + ".jpg", "picture");
    for (const std::string& lang : languages_) {
      if (common::EqualsNoCase(lang, "Eng")) continue;
      const std::string translation = lang + "/" + word.base;
      const std::optional<fs::path> at = findFile(translation);
      if (!at) {
        if (!allowedMissing(translation)) problem(expFile, "translation", "no " + translation);
      } else if (velmor::ReadFirstLines(tool_.files(), tool_.windowsPathOf(at->string()), 2).size() < 2) {
        problem(translation, "translation", "no second line");
      }
    }
  }

  void expectMedia(const std::string& wordFile, const std::string& media, const std::string& what) {
    if (!findFile(media) && !allowedMissing(media)) problem(wordFile, what, "no " + media);
  }

  void checkExercise(const std::string& file, const std::string& text) {
    for (const formats::FormatFault& f : formats::ExerciseFaults(text)) problem(file, f.field, f.why);
  }

  // --- fonts and archives

  void checkFonts() {
    for (const char* font : kCourseFonts) {
      const std::string file = "Data/Fonts/" + std::string(font) + ".ttf";
      if (!findFile(file))
        problem(file, "font", "missing (the courseware's windows are drawn in " + std::string(font) + ")");
    }
  }

  // Every file the courseware fetches from M1, Images, Exp and Sounds lies
  // in the archive the fetcher's choice gives it, with the same contents,
  // and every member of those archives is a file of its folder.
  void checkArchives() {
    std::map<std::string, std::map<std::string, std::string>> expected;  // archive -> lower name -> folder file
    const std::pair<const char*, const char*> folders[] = {
        {"M1", ".s"}, {"Images", ".jpg"}, {"Exp", ""}, {"Sounds", ".wav"}};
    for (const auto& [folder, extension] : folders)
      for (const std::string& name : filesIn(folder)) {
        if (*extension && !common::EqualsNoCase(fs::path(name).extension().string(), extension)) continue;
        const std::string archive = velmor::PackArchiveFor("\\" + std::string(folder) + "\\" + name);
        expected[archive][common::ToLowerAscii(name)] = std::string(folder) + "/" + name;
      }
    for (const auto& [archive, members] : expected) checkArchive("Data/" + archive, members);
  }

  void checkArchive(const std::string& archive, const std::map<std::string, std::string>& members) {
    const std::optional<fs::path> at = findFile(archive);
    if (!at) {
      problem(archive, "pack archive", "missing (it holds " + members.begin()->second + " and the files beside it)");
      return;
    }
    const auto file = tool_.files().openForReading(tool_.windowsPathOf(at->string()));
    if (!file) {
      problem(archive, "pack archive", "cannot be read");
      return;
    }
    ++archivesRead_;
    const auto readMember = [this](const std::string& relative) { return read(relative); };
    for (const formats::FormatFault& f : PackArchiveProblems(*file, shift_, members, kMaxCheckedFileBytes, readMember))
      problem(archive, f.field, f.why);
  }

  std::string cd_;
  std::set<std::string> allowed_;
  std::ostream& out_;
  ToolPlatform tool_;
  int problems_ = 0;
  int pagesRead_ = 0;
  int wordsRead_ = 0;
  int archivesRead_ = 0;
  std::int32_t level_ = 1;
  std::vector<std::string> languages_;
  std::string passPhrase_;
  std::string defaultPassPhrase_;
  std::string keyFiller_;
  std::uint8_t shift_ = 0;
  std::set<std::string> checkedWords_;
  std::set<std::string> unnameable_;  // files no course path can name, each named once
  std::set<std::string> misnamed_;    // manifests under a name the courseware never opens
};

int CourseCheckCommand(CommandContext& c) {
  std::string cd;
  std::set<std::string> allowed;
  for (std::size_t i = 0; i < c.args.size(); ++i) {
    if (c.args[i] == "--allow-missing" && i + 1 < c.args.size()) {
      allowed.insert(c.args[++i]);
    } else if (c.args[i].starts_with("--") || !cd.empty()) {
      c.err << "usage: zuq course check CD [--allow-missing PATH]...\n";
      return kUsage;
    } else {
      cd = c.args[i];
    }
  }
  if (cd.empty()) {
    c.err << "usage: zuq course check CD [--allow-missing PATH]...\n";
    return kUsage;
  }
  return CourseCheck(cd, allowed, c.out).run();
}

constexpr std::size_t kAnyNumber = 1u << 20;

}  // namespace

std::vector<Command> CourseCommands() {
  return {{{"course", "check"},
           "CD [--allow-missing PATH]...",
           "check a course CD folder as the courseware reads it: settings and language files, manifests,\n"
           "      pages, word links, exercises, fonts and pack archives; one line a problem (file: what:\n"
           "      why) and a summary line; exit 1 when there is a problem. --allow-missing names a media\n"
           "      or translation file (CD-relative, e.g. Images/ismi.jpg) that is missing on purpose",
           CourseCheckCommand,
           1,
           kAnyNumber}};
}

}  // namespace quenlory::zuq
