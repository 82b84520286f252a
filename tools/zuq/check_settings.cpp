// zuq course check: the settings and language files, read by the format readers,
// with their faults and the course path rule for the file names they give.
#include <string>

#include "common/numbers.h"
#include "common/text.h"
#include "tools/zuq/course_check.h"
#include "velmor/content/course_paths.h"
#include "velmor/formats/language_file.h"
#include "velmor/formats/settings_file.h"

namespace quenlory::zuq {

namespace {

const std::string kSettingsFile(formats::kSettingsFileOnCd);

void Report(CheckedCourse& course, const std::vector<formats::FormatFault>& faults) {
  for (const formats::FormatFault& f : faults) course.problem(f.file, f.field, f.why);
}

// A CD profile file's record; nullopt, with the problem named, when unreadable.
template <class Record>
std::optional<Record> ReadRecord(CheckedCourse& course, const std::string& file,
                                 formats::Parsed<Record> (*reader)(std::string_view, std::string_view)) {
  // Each way to fail names its problem here, so callers just stop on nullopt and report nothing
  // more.
  const std::optional<std::string> bytes = course.read(file);
  if (!bytes) {
    course.problem(file, "file", "cannot be read");
    return std::nullopt;
  }
  formats::Parsed<Record> parsed = reader(*bytes, file);
  if (!parsed) {
    course.problem(file, "file", parsed.fault().why);
    return std::nullopt;
  }
  return *std::move(parsed);
}

}  // namespace

// Fills course.settings, from which CheckLanguages takes its language list, so this has to run
// first. A missing or unreadable settings file returns early and leaves course.settings as it was.
void CheckSettings(CheckedCourse& course) {
  if (!course.findFile(kSettingsFile)) {
    course.problem(kSettingsFile, "settings", "missing (the courseware would run on its defaults)");
    return;
  }
  const std::optional<formats::SettingsFile> s = ReadRecord(course, kSettingsFile, &formats::ReadSettingsFile);
  if (!s) return;
  Report(course, formats::SettingsFileFaults(*s, kSettingsFile));
  CheckedSettings& found = course.settings;
  found.level = common::ReadLenientNumber(s->level);
  // A level that reads as 0 is taken as level 1.
  if (found.level == 0) found.level = 1;
  // Slots count from 1, so element 0 of langFiles isn't looked at. An empty slot is no problem and
  // is skipped.
  for (int i = 1; i <= formats::kLanguageSlots; ++i) {
    const std::string& name = s->langFiles[static_cast<std::size_t>(i)];
    if (name.empty()) continue;
    // Only names that pass the course path rule reach `found.languages`. CheckLanguages builds
    // paths from that list, so a refused name is reported once here and never looked up.
    if (velmor::IsCourseFileName(name))
      found.languages.push_back(name);
    else
      course.problem(kSettingsFile, std::string(formats::kSettingsSection) + " " + formats::LangKey(i),
                     "the courseware refuses the language name " + name + ": " + NotAFileName(name));
  }
  found.passPhrase = s->pagePassPhrase;
  found.defaultPassPhrase = s->defaultPassPhrase;
  // Only the first character counts as filler; an empty setting stays empty, as substr(0, 1)
  // accepts an empty string.
  found.keyFiller = s->keyFiller.substr(0, 1);
  const std::optional<std::int32_t> shift = common::ReadWholeNumber(s->packShift);
  // The range is tested before the narrowing cast, which would turn 256 into 0. Text that is no
  // whole number, or one out of range, leaves the shift as it was.
  if (shift && *shift >= 0 && *shift <= formats::kMaxPackShift) found.shift = static_cast<std::uint8_t>(*shift);
}

// Checks one language at a time. A missing or unreadable file ends the checks of that language
// only, including that of its translation folder, and the loop goes on with the next.
void CheckLanguages(CheckedCourse& course) {
  const std::vector<std::int32_t> lessons = LessonNumbers(course);
  for (const std::string& lang : course.settings.languages) {
    const std::string file = formats::LanguageFilePath(lang, '/');
    if (!course.findFile(file)) {
      course.problem(file, "language file", "missing (Lang of " + kSettingsFile + " names it)");
      continue;
    }
    const std::optional<formats::LanguageFile> l = ReadRecord(course, file, &formats::ReadLanguageFile);
    if (!l) continue;
    // Reports a key only when its value is empty; the problem's field reads as section, space,
    // key.
    const auto missing = [&](std::string_view section, std::string_view key, const std::string& value) {
      if (value.empty()) course.problem(file, std::string(section) + " " + std::string(key), "missing");
    };
    missing(formats::kFontSection, formats::language_key::kFont, l->font);
    Report(course, formats::LanguageFileFaults(*l, file));
    missing(formats::kStringSection, formats::language_key::kProgName, l->progName);
    missing(formats::kStringSection, formats::language_key::kLang, l->lang);
    missing(formats::kStringSection, formats::language_key::kMeaning, l->meaning);
    for (const std::int32_t n : lessons) {
      // The range test comes first because it guards the index into lessonTitles. A lesson
      // numbered 0 or above kLessonTitles therefore counts as untitled and is reported like one
      // whose title is empty.
      const bool titled = n >= 1 && n <= formats::kLessonTitles &&
                          !l->lessonTitles[static_cast<std::size_t>(n)].empty();
      if (!titled)
        course.problem(file, std::string(formats::kStringSection) + " " + formats::LessonTitleKey(n),
                       "no title for lesson " + std::to_string(n));
    }
    // Eng, in any case, needs no translation folder. For another language, say Fra, a course entry
    // named Fra must exist.
    if (!common::EqualsNoCase(lang, "Eng") && !course.find(lang))
      course.problem(lang, "translation folder", "missing (the " + lang + " edition's definitions)");
  }
}

}  // namespace quenlory::zuq
