/*
 * Parses the course file as TOML and copies it into a CourseSource, checking types, ranges, names
 * and duplicate numbers on the way. ReadCourseToml parses the text, then CourseFileReader reads
 * the single tables first and the edition and lesson arrays after them. Faults are added to a
 * shared error list and reading goes on with fallback values, so one run can report many of them.
 * Only a syntax error ends the reading early and returns false. A true result therefore does not
 * mean the values are usable: the caller has to look at the error list too.
 */
#include "tools/zuq/course_file.h"

#include <filesystem>
#include <map>

#include <toml++/toml.h>

#include "common/codepage.h"
#include "common/ini.h"
#include "velmor/formats/lesson_manifest.h"
#include "velmor/formats/link_names.h"
#include "velmor/formats/settings_file.h"

namespace quenlory::zuq {

namespace {

// A text a language file gives back whole: one line, at most the INI reader's 255 characters.
bool FitsOneIniValue(const std::string& utf8) {
  // The length is counted in Windows-1256 bytes, the form the INI value has on the CD. 200 Arabic
  // letters take 400 bytes in UTF-8 but 200 here, so they fit within 255.
  std::string bad;
  const std::optional<std::string> text = ToCp1256(utf8, bad);
  const std::string& bytes = text ? *text : utf8;  // a character Windows-1256 lacks is the build's error
  return bytes.size() <= common::kIniValueMax && bytes.find_first_of("\r\n") == std::string::npos;
}

// A missing key has no position of its own, so its error gets the caller's fallback, mostly the
// line of the table that should hold it.
std::int64_t LineOf(const toml::node_view<const toml::node>& node, std::int64_t fallback) {
  return node.node() ? static_cast<std::int64_t>(node.node()->source().begin.line) : fallback;
}

// Holds references to the parsed table and the error list, so both must outlive the reader.
class CourseFileReader {
 public:
  CourseFileReader(const toml::table& root, std::vector<SourceError>& errors) : root_(root), errors_(errors) {}

  // Gives the value of a key, or `fallback` with an error. A missing key is an error only when
  // `required`; a value of the wrong type is one even for an optional key. Because a usable value
  // comes back either way, callers need no branch of their own and later checks still run.
  template <class T>
  T get(toml::node_view<const toml::node> node, const std::string& field, std::int64_t line, T fallback,
        bool required = true) {
    if (!node) {
      if (required) errors_.push_back({kCourseFile, line, field, "missing"});
      return fallback;
    }
    if (const std::optional<T> v = node.value<T>()) return *v;
    errors_.push_back({kCourseFile, LineOf(node, line), field, "not of the right type"});
    return fallback;
  }

  void read(CourseSource& c) {
    const auto settings = root_["settings"];
    const std::int64_t s = LineOf(settings, 1);
    c.alwaysUpdate = get<bool>(settings["always_update"], "settings.always_update", s, false);
    c.noDownload = get<bool>(settings["no_download"], "settings.no_download", s, false);
    c.setResolution = get<bool>(settings["set_resolution"], "settings.set_resolution", s, true);
    c.level = get<std::int64_t>(settings["level"], "settings.level", s, 1);
    c.showLink = get<bool>(settings["show_link"], "settings.show_link", s, false);
    c.realMode = get<bool>(settings["real_mode"], "settings.real_mode", s, true);
    c.urlPath = get<std::string>(settings["url_path"], "settings.url_path", s, "");
    c.edition = get<std::int64_t>(settings["edition"], "settings.edition", s, 1);

    const auto cipher = root_["cipher"];
    const std::int64_t k = LineOf(cipher, 1);
    c.passPhrase = get<std::string>(cipher["pass_phrase"], "cipher.pass_phrase", k, "");
    c.defaultPassPhrase = get<std::string>(cipher["default_pass_phrase"], "cipher.default_pass_phrase", k, "");
    c.keyFiller = get<std::string>(cipher["key_filler"], "cipher.key_filler", k, "");
    // size() counts bytes, so a single Arabic letter, two bytes in UTF-8, is refused as well. A
    // missing filler falls back to "" and is reported twice, as missing and as not one character.
    if (c.keyFiller.size() != 1)
      errors_.push_back({kCourseFile, LineOf(cipher["key_filler"], k), "cipher.key_filler", "not one character"});
    const auto archives = root_["archives"];
    c.packShift = get<std::int64_t>(archives["shift"], "archives.shift", LineOf(archives, 1), 0);
    // The value is read as 64 bits and tested at that width, so a number such as 300 is reported,
    // not cut down to fit a byte.
    if (c.packShift < 0 || c.packShift > formats::kMaxPackShift)
      errors_.push_back({kCourseFile, LineOf(archives["shift"], 1), "archives.shift", "not from 0 to 255"});
    // The key is optional and stands for the folder "cd" when left out. Its line is kept in the
    // CourseSource because the planner reports a folder that does not exist later.
    c.staticFolder = get<std::string>(root_["static"], "static", 1, "cd", false);
    c.staticLine = LineOf(root_["static"], 1);
    if (!NamesPathInCourse(c.staticFolder))
      errors_.push_back({kCourseFile, c.staticLine, "static", "not a folder inside the course folder"});

    readEditions(c);
    readLessons(c);
  }

 private:
  // A number given twice: an error naming both lines.
  void once(std::map<std::int64_t, std::int64_t>& numbers, std::int64_t number, std::int64_t line,
            const std::string& field, const std::string& what) {
    const auto [was, first] = numbers.emplace(number, line);
    if (!first)
      errors_.push_back(
          {kCourseFile, line, field,
           what + " " + std::to_string(number) + " is on line " + std::to_string(was->second) + " already"});
  }

  void readEditions(CourseSource& c) {
    const toml::array* editions = root_["editions"].as_array();
    if (!editions || editions->empty()) {
      errors_.push_back({kCourseFile, 1, "editions", "no [[editions]]"});
      return;
    }
    std::map<std::int64_t, std::int64_t> numbers;  // number -> its line
    for (const toml::node& node : *editions) {
      const toml::table* t = node.as_table();
      if (!t) continue;
      Edition e;
      const toml::node_view<const toml::node> v(node);
      e.line = static_cast<std::int64_t>(node.source().begin.line);
      e.number = get<std::int64_t>(v["number"], "editions.number", e.line, 0);
      // Only numbers in range enter the duplicate map. Two editions without a number both fall
      // back to 0 and are reported as missing and out of range, but not as duplicates of each
      // other.
      if (e.number < 1 || e.number > formats::kLanguageSlots)
        errors_.push_back({kCourseFile, e.line, "editions.number",
                           "not a number from 1 to " + std::to_string(formats::kLanguageSlots)});
      else
        once(numbers, e.number, e.line, "editions.number", "edition");
      e.file = get<std::string>(v["file"], "editions.file", e.line, "");
      if (!IsLinkName(e.file)) errors_.push_back({kCourseFile, e.line, "editions.file", "not a file name"});
      e.name = get<std::string>(v["name"], "editions.name", e.line, "");
      e.font = get<std::string>(v["font"], "editions.font", e.line, "");
      e.fontSize = get<std::int64_t>(v["font_size"], "editions.font_size", e.line, 0);
      e.fontSmallSize = get<std::int64_t>(v["font_small_size"], "editions.font_small_size", e.line, 0);
      e.program = get<std::string>(v["program"], "editions.program", e.line, "");
      e.caption = get<std::string>(v["caption"], "editions.caption", e.line, "");
      e.meaning = get<std::string>(v["meaning"], "editions.meaning", e.line, "");
      // Optional: the fallback "" passes the length check below, so leaving the key out raises no
      // error.
      e.damagedPage = get<std::string>(v["damaged_page"], "editions.damaged_page", e.line, "", false);
      if (!FitsOneIniValue(e.damagedPage))
        errors_.push_back({kCourseFile, LineOf(v["damaged_page"], e.line), "editions.damaged_page",
                           "not one line of at most 255 characters (a language file's value)"});
      e.translations = get<bool>(v["translations"], "editions.translations", e.line, false, false);
      // A title that is not a text is reported on its own line and left out, so `lessonTitles` can
      // be shorter than the array. An empty array is accepted here.
      if (const toml::array* titles = v["lessons"].as_array()) {
        for (const toml::node& title : *titles) {
          if (const auto text = title.value<std::string>())
            e.lessonTitles.push_back(*text);
          else
            errors_.push_back(
                {kCourseFile, static_cast<std::int64_t>(title.source().begin.line), "editions.lessons", "not a text"});
        }
      } else {
        errors_.push_back({kCourseFile, e.line, "editions.lessons", "missing"});
      }
      c.editions.push_back(std::move(e));
    }
  }

  // Follows the pattern of readEditions, with a nested array of pages in each lesson. The range
  // error comes before the duplicate test, so a number is reported for one or the other.
  void readLessons(CourseSource& c) {
    const toml::array* lessons = root_["lessons"].as_array();
    if (!lessons || lessons->empty()) {
      errors_.push_back({kCourseFile, 1, "lessons", "no [[lessons]]"});
      return;
    }
    std::map<std::int64_t, std::int64_t> numbers;  // number -> its line
    for (const toml::node& node : *lessons) {
      const toml::node_view<const toml::node> v(node);
      const std::int64_t line = static_cast<std::int64_t>(node.source().begin.line);
      Lesson l;
      l.number = get<std::int64_t>(v["number"], "lessons.number", line, 0);
      if (l.number < 1 || l.number > formats::kLessonsMade)
        errors_.push_back({kCourseFile, line, "lessons.number",
                           "not from 1 to " + std::to_string(formats::kLessonsMade) +
                               " (the courseware answers a link to a lesson above " +
                               std::to_string(formats::kLessonsMade) + " with \"this lesson has not been made\")"});
      else
        once(numbers, l.number, line, "lessons.number", "lesson");
      const toml::array* pages = v["pages"].as_array();
      if (!pages || pages->empty()) errors_.push_back({kCourseFile, line, "lessons.pages", "no page"});
      // Too many pages is one error for the lesson; the pages past the limit are still read, so
      // their own faults show up in the same run.
      if (pages && pages->size() > formats::kMaxLessonPages)
        errors_.push_back({kCourseFile, line, "lessons.pages",
                           "more than " + std::to_string(formats::kMaxLessonPages) + " pages (the courseware reads " +
                               std::to_string(formats::kMaxLessonPages) + ")"});
      if (pages)
        for (const toml::node& p : *pages) {
          const toml::node_view<const toml::node> pv(p);
          LessonPage page;
          page.line = static_cast<std::int64_t>(p.source().begin.line);
          page.page = get<std::string>(pv["page"], "lessons.pages.page", page.line, "");
          // Splits the name to test its pieces: "l1p1.htm" has the stem "l1p1" and the extension
          // ".htm". "M1/l1p1.htm" fails for its folder, and "l1p1.HTM" fails because the extension
          // is compared with letter case.
          const std::filesystem::path named(page.page);
          if (named.has_parent_path() || !IsLinkName(named.stem().string()) || named.extension() != ".htm")
            errors_.push_back(
                {kCourseFile, page.line, "lessons.pages.page", "'" + page.page + "' is not a page name (NAME.htm)"});
          // A missing kind falls back to 0, which is in range, so it gives the one error "missing"
          // and no second one.
          page.kind = get<std::int64_t>(pv["kind"], "lessons.pages.kind", page.line, 0);
          if (page.kind < 0 || page.kind > formats::kMaxPageKind)
            errors_.push_back({kCourseFile, page.line, "lessons.pages.kind", "not 0, 1 or 2"});
          l.pages.push_back(std::move(page));
        }
      c.lessons.push_back(std::move(l));
    }
  }

  const toml::table& root_;
  std::vector<SourceError>& errors_;
};

}  // namespace

// `root` has to stay alive while the reader runs, since the reader and its node views only refer
// to it. Errors are appended, so faults already in the list are kept.
bool ReadCourseToml(const std::string& text, CourseSource& c, std::vector<SourceError>& errors) {
  try {
    const toml::table root = toml::parse(std::string_view(text), std::string_view(kCourseFile));
    CourseFileReader(root, errors).read(c);
  } catch (const toml::parse_error& e) {
    // A syntax error belongs to no field, so the field is left empty; the line and the wording
    // come from the parser. Nothing has been written to `c` at this point.
    errors.push_back({kCourseFile, static_cast<std::int64_t>(e.source().begin.line), "", std::string(e.description())});
    return false;
  }
  return true;
}

}  // namespace quenlory::zuq
