// zuq course check CD [--allow-missing PATH]...: a course CD folder read as
// the courseware reads it, with one line for each problem found ("file: what:
// why") and a summary line. The readers are the courseware's own: settings
// and language files through the INI access, manifests through
// ReadLessonManifest, pages through the page cipher, links and exercises
// through the exercise page readers, word files through the word file
// readers, archives through the pack walk.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "common/ini.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/api/file_system.h"
#include "tools/zuq/command.h"
#include "tools/zuq/course_rules.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/content/archive_choice.h"
#include "velmor/content/media_names.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/page_cipher.h"
#include "velmor/exercises/exercise_page.h"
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

  void problem(const std::string& file, const std::string& what, const std::string& why) {
    out_ << file << ": " << what << ": " << why << "\n";
    ++problems_;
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
  // some part is missing.
  std::optional<fs::path> find(const std::string& relative) const {
    fs::path at = cd_;
    std::error_code ec;
    for (const std::string& part : SplitPath(relative)) {
      if (fs::exists(at / part, ec)) {
        at /= part;
        continue;
      }
      std::optional<fs::path> match;
      for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
        if (common::EqualsNoCase(it->path().filename().string(), part)) match = it->path();
      if (!match) return std::nullopt;
      at = *match;
    }
    return at;
  }

  bool allowedMissing(const std::string& relative) const {
    return std::any_of(allowed_.begin(), allowed_.end(),
                       [&](const std::string& a) { return common::EqualsNoCase(a, relative); });
  }

  static std::vector<std::string> SplitPath(const std::string& relative) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : relative + "/") {
      if (c != '/' && c != '\\') {
        part += c;
      } else if (!part.empty()) {
        parts.push_back(part);
        part.clear();
      }
    }
    return parts;
  }

  std::optional<std::string> read(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxCheckedFileBytes) return std::nullopt;
    return tool_.files().readFile(tool_.windowsPathOf(file.string()), kMaxCheckedFileBytes);
  }

  std::string ini(const std::string& relative, const std::string& section, const std::string& key) {
    const std::optional<fs::path> file = find(relative);
    if (!file) return {};
    return common::ReadIni(tool_.files(), tool_.windowsPathOf(file->string()), section, key);
  }

  // The file names of a CD folder, sorted; none when it is missing.
  std::vector<std::string> filesIn(const std::string& folder) const {
    std::vector<std::string> names;
    const std::optional<fs::path> at = find(folder);
    std::error_code ec;
    if (!at) return names;
    for (fs::directory_iterator it(*at, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // --- the settings file and the language files

  void checkSettings() {
    if (!find(kSettingsFile)) {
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
      const std::string name = ini(kSettingsFile, "ZuQSetting", "Lang" + std::to_string(i));
      if (!name.empty())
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
      if (!find(file)) {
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

  std::vector<std::int32_t> lessonNumbers() const {
    std::vector<std::int32_t> numbers;
    for (const std::string& name : filesIn(levelFolder())) {
      if (!common::EqualsNoCase(fs::path(name).extension().string(), ".inf")) continue;
      if (const auto n = common::ReadWholeNumber(fs::path(name).stem().string())) numbers.push_back(*n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  void checkManifests() {
    const std::vector<std::int32_t> lessons = lessonNumbers();
    if (lessons.empty()) problem(levelFolder(), "lesson manifests", "none");
    for (const std::int32_t n : lessons) {
      const std::string file = levelFolder() + "/" + std::to_string(n) + ".inf";
      const std::optional<std::string> text = read(*find(file));
      if (!text) {
        problem(file, "manifest", "cannot be read");
        continue;
      }
      const std::vector<velmor::ManifestPage> pages = velmor::ReadLessonManifest(*text);
      if (pages.empty()) problem(file, "manifest", "lists no page");
      for (const velmor::ManifestPage& page : pages) {
        if (!find(page.path)) problem(file, "page " + page.path, "no such file");
        if (page.kind < 0 || page.kind > 2)
          problem(file, "page " + page.path, "kind " + std::to_string(page.kind) + " is not 0, 1 or 2");
      }
    }
  }

  void checkPages() {
    const velmor::CipherKey key = velmor::MakeCipherKey(passPhrase_, defaultPassPhrase_, keyFiller_);
    for (const std::string& name : filesIn("M1")) {
      if (!common::EqualsNoCase(fs::path(name).extension().string(), ".s")) continue;
      const std::string file = "M1/" + name;
      std::optional<std::string> text = read(*find(file));
      if (!text || text->empty()) {
        problem(file, "page", "cannot be read or is empty");
        continue;
      }
      ++pagesRead_;
      velmor::CryptBytes(reinterpret_cast<std::uint8_t*>(text->data()), text->size(), key, false);
      // The courseware's own test first: a page that fails it is shown to
      // the learner as damaged.
      if (const std::optional<std::string> fault = velmor::PageDocumentFault(*text)) {
        problem(file, "page",
                "does not decipher to a document with the pass phrase of " + std::string(kSettingsFile) + ": " +
                    *fault + "; the courseware shows it as a damaged page");
        continue;
      }
      if (!common::ContainsNoCase(*text, "<html") || !common::ContainsNoCase(*text, "</body>")) {
        problem(file, "page", "does not decipher to HTML with the pass phrase of " + std::string(kSettingsFile));
        continue;
      }
      const std::vector<velmor::ExerciseLink> links = velmor::ReadPageLinks(*text);
      if (common::ContainsNoCase(name, "index.")) {
        checkLessonLinks(file, links);
        continue;
      }
      checkWordLinks(file, name, links);
      checkExercise(file, links);
    }
  }

  void checkLessonLinks(const std::string& file, const std::vector<velmor::ExerciseLink>& links) {
    for (const velmor::ExerciseLink& link : links) {
      const std::string name = velmor::FileNameOf("/" + link.Target);
      if (name.size() < 3 || !common::EqualsNoCase(name.substr(0, 2), "le")) continue;
      const std::string manifest = levelFolder() + "/" + name.substr(2) + ".inf";
      if (!find(manifest)) problem(file, "lesson link " + link.Target, "no manifest " + manifest);
    }
  }

  void checkWordLinks(const std::string& file, const std::string& pageName,
                      const std::vector<velmor::ExerciseLink>& links) {
    for (const std::string& name : WordLinkNames(links)) checkWord(file, pageName, name);
  }

  void checkWord(const std::string& page, const std::string& pageName, const std::string& linkName) {
    const velmor::WordName word = velmor::WordNameOf(linkName, pageName);
    const std::string what = "word link " + linkName;
    if (!velmor::NamesFileInFolder(word.base)) {
      problem(page, what, "does not name a file");
      return;
    }
    const std::string expFile = "Exp/" + word.base;
    const std::optional<fs::path> exp = find(expFile);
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
    // and missing fields read as empty: only a card without its headword is
    // a fault here.
    if (velmor::FieldOf(velmor::SplitFields(lines[1]), 0).empty()) problem(expFile, "field 0", "no headword");
    expectMedia(expFile, "Images/" + word.base + ".jpg", "picture");
    for (const std::string& lang : languages_) {
      if (common::EqualsNoCase(lang, "Eng")) continue;
      const std::string translation = lang + "/" + word.base;
      const std::optional<fs::path> at = find(translation);
      if (!at) {
        if (!allowedMissing(translation)) problem(expFile, "translation", "no " + translation);
      } else if (velmor::ReadFirstLines(tool_.files(), tool_.windowsPathOf(at->string()), 2).size() < 2) {
        problem(translation, "translation", "no second line");
      }
    }
  }

  void expectMedia(const std::string& wordFile, const std::string& media, const std::string& what) {
    if (!find(media) && !allowedMissing(media)) problem(wordFile, what, "no " + media);
  }

  void checkExercise(const std::string& file, const std::vector<velmor::ExerciseLink>& links) {
    for (const CourseFault& f : ExerciseFaults(links)) problem(file, f.what, f.why);
  }

  // --- fonts and archives

  void checkFonts() {
    for (const char* font : kCourseFonts) {
      const std::string file = "Data/Fonts/" + std::string(font) + ".ttf";
      if (!find(file))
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
    const std::optional<fs::path> at = find(archive);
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
    try {
      const auto checked = velmor::ReadPackHeader(*file);
      if (const auto* refusal = std::get_if<std::int32_t>(&checked)) {
        problem(archive, "pack archive", "not a pack archive (result " + std::to_string(*refusal) + ")");
        return;
      }
      const velmor::PackHeader header = std::get<velmor::PackHeader>(checked);
      std::set<std::string> held;
      velmor::PackWalker walk(*file, header, shift_);
      while (const auto entry = walk.next()) {
        const std::string name = common::ToLowerAscii(entry->name);
        const auto member = members.find(name);
        if (member == members.end()) {
          problem(archive, "member " + entry->name, "no such file in its folder");
          continue;
        }
        held.insert(name);
        const std::optional<std::string> own = read(*find(member->second));
        if (!own || *own != velmor::ReadPackContents(*file, header, *entry, shift_))
          problem(archive, "member " + entry->name, "differs from " + member->second);
      }
      for (const auto& [name, path] : members)
        if (held.count(name) == 0)
          problem(archive, "member " + fs::path(path).filename().string(), "missing (" + path + " is not in it)");
    } catch (const velmor::PackArchiveError& e) {
      problem(archive, "pack archive", e.what());
    }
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
