/*
 * Turns the course's values into the bytes of its settings, language and manifest files.
 * PlanSettingsFiles has a planner fill one format struct at a time and hands each to that format's
 * writer. Text passes through cp for its encoding, and the settings and language structs are
 * checked by refuse once filled. Faults gather in the shared error list without stopping the work,
 * so a caller must look at that list before using the files.
 */
#include "tools/zuq/settings_files_plan.h"

#include <filesystem>

#include "tools/zuq/source_paths.h"
#include "velmor/formats/language_file.h"
#include "velmor/formats/lesson_manifest.h"
#include "velmor/formats/settings_file.h"

namespace quenlory::zuq {

namespace {

namespace fs = std::filesystem;
constexpr const char* kCourseFile = "course.toml";

class SettingsFilesPlanner {
 public:
  SettingsFilesPlanner(const std::string& src, std::vector<SourceError>& errors) : src_(src), errors_(errors) {}

  formats::SettingsFile settings(const CourseSource& c) {
    // Settings are stored as text: flags as "true" or "false", numbers in decimal.
    const auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
    formats::SettingsFile s;
    s.alwaysUpdate = yes(c.alwaysUpdate);
    s.nodownload = yes(c.noDownload);
    s.setResolution = yes(c.setResolution);
    s.level = std::to_string(c.level);
    s.showLink = yes(c.showLink);
    s.realMode = yes(c.realMode);
    s.urlPath = cp(c.urlPath, 1, "settings");
    s.lang = std::to_string(c.edition);
    for (const Edition& e : c.editions) {
      // The edition's number is the index into both arrays below, so one out of range must be
      // skipped before it is used.
      if (e.number < 1 || e.number > formats::kLanguageSlots) continue;  // the course file's fault, named already
      s.langFiles[static_cast<std::size_t>(e.number)] = cp(e.file, e.line, "editions");
      s.langNames[static_cast<std::size_t>(e.number)] = cp(e.name, e.line, "editions");
    }
    s.pagePassPhrase = cp(c.passPhrase, 1, "cipher");
    s.defaultPassPhrase = cp(c.defaultPassPhrase, 1, "cipher");
    s.keyFiller = cp(c.keyFiller, 1, "cipher");
    s.packShift = std::to_string(c.packShift);
    // Runs after the last field is set, so that it judges the encoded values the file will hold.
    refuse(formats::SettingsFileFaults(s), 1, "settings");
    return s;
  }

  formats::LanguageFile language(const CourseSource& c, const Edition& e) {
    formats::LanguageFile l;
    l.font = cp(e.font, e.line, "editions");
    l.fontSize = std::to_string(e.fontSize);
    l.fontSmallSize = std::to_string(e.fontSmallSize);
    l.progName = cp(e.program, e.line, "editions");
    l.lang = cp(e.caption, e.line, "editions");
    l.meaning = cp(e.meaning, e.line, "editions");
    // Too many titles is a fault, but the copying below still runs; its bound on the array leaves
    // the surplus out.
    if (e.lessonTitles.size() > static_cast<std::size_t>(formats::kLessonTitles))
      errors_.push_back({kCourseFile, e.line, "editions.lessons",
                         "more than " + std::to_string(formats::kLessonTitles) + " titles (the courseware reads " +
                             std::to_string(formats::kLessonTitles) + ")"});
    // Titles move up by one place, so that the title of lesson n is at index n: the first goes to
    // index 1 and index 0 is not set here.
    for (std::size_t i = 0; i < e.lessonTitles.size() && i + 1 < l.lessonTitles.size(); ++i)
      l.lessonTitles[i + 1] = cp(e.lessonTitles[i], e.line, "editions");
    l.damagedPage = cp(e.damagedPage, e.line, "editions");
    // Titles are matched to lessons by number, not by count of lessons: with three titles, lesson
    // 3 passes and lesson 4 is a fault (4 > 3), even if it is the only lesson.
    for (const Lesson& lesson : c.lessons)
      if (static_cast<std::size_t>(lesson.number) > e.lessonTitles.size())
        errors_.push_back({kCourseFile, e.line, "editions.lessons",
                           "no title for lesson " + std::to_string(lesson.number) + " in edition " + e.file});
    refuse(formats::LanguageFileFaults(l, formats::LanguageFilePath(e.file, '/')), e.line, "editions");
    return l;
  }

  // Makes one entry a page, in the lesson's order. A page that is not found is reported and still
  // gets its entry, so the remaining pages are checked in the same run.
  formats::LessonManifest manifest(const Lesson& l) {
    formats::LessonManifest m;
    for (const LessonPage& p : l.pages) {
      std::string why;
      // The reason in `why` is not passed on: a name that leaves the course and a file that is not
      // there give the same fault.
      const std::optional<std::string> page = ResolveInCourse(src_, "pages/" + p.page, why);
      std::error_code ec;
      if (!page || !fs::is_regular_file(*page, ec))
        errors_.push_back({kCourseFile, p.line, "lessons.pages.page", "no page pages/" + p.page});
      // Only the file's stem is kept, without folder or extension: the page "unit/intro.htm"
      // becomes "\M1\intro.s".
      m.pages.push_back({"\\M1\\" + fs::path(p.page).stem().string() + ".s", static_cast<std::int32_t>(p.kind)});
    }
    return m;
  }

 private:
  // A value in the CD's encoding; a character it cannot hold is a fault at `line`.
  std::string cp(const std::string& utf8, std::int64_t line, const std::string& field) {
    std::string bad;
    if (std::optional<std::string> encoded = ToCp1256(utf8, bad)) return *encoded;
    errors_.push_back({kCourseFile, line, field, "'" + bad + "' cannot be written in Windows-1256"});
    // The empty string stands in for the value so that planning can go on and find further faults;
    // the error just added marks the result as unusable.
    return {};
  }

  // The format checks know the struct but not the course file, so the caller gives the line and
  // field that their faults are reported under.
  void refuse(const std::vector<formats::FormatFault>& faults, std::int64_t line, const std::string& field) {
    for (const formats::FormatFault& f : faults) errors_.push_back({kCourseFile, line, field, formats::Describe(f)});
  }

  // Both belong to the caller and must outlive the planner.
  const std::string& src_;
  std::vector<SourceError>& errors_;
};

}  // namespace

std::vector<PlannedText> PlanSettingsFiles(const CourseSource& c, const std::string& src,
                                           std::vector<SourceError>& errors) {
  SettingsFilesPlanner planner(src, errors);
  std::vector<PlannedText> files;
  files.push_back({std::string(formats::kSettingsFileOnCd), formats::WriteSettingsFile(planner.settings(c))});
  // Set once an edition has the number the course selects. That number is already in the settings
  // file planned above, so a missing edition can only be reported after the loop.
  bool current = false;
  for (const Edition& e : c.editions) {
    current |= e.number == c.edition;
    files.push_back({formats::LanguageFilePath(e.file, '/'), formats::WriteLanguageFile(planner.language(c, e))});
  }
  if (!current) errors.push_back({kCourseFile, 1, "settings.edition", "no edition of that number"});
  for (const Lesson& l : c.lessons)
    files.push_back(
        {formats::LessonManifestPath(static_cast<std::int32_t>(c.level), static_cast<std::int32_t>(l.number), '/'),
         formats::WriteLessonManifest(planner.manifest(l))});
  return files;
}

}  // namespace quenlory::zuq
