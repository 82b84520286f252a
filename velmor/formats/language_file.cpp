/*
 * Converts a language file between its bytes and a LanguageFile record, and lists values that
 * would cause trouble when loaded. Reading looks up each key separately; writing and fault
 * checking both go through FontLines and StringLines, so the values checked are the very lines
 * that get written. Values stay strings throughout, and only the fault check tries the font sizes
 * as numbers.
 */
#include "velmor/formats/language_file.h"

#include "common/ini.h"
#include "common/numbers.h"
#include "velmor/formats/profile_sections.h"

namespace quenlory::formats {

namespace {

namespace k = language_key;

std::vector<ProfileLine> FontLines(const LanguageFile& l) {
  return {{std::string(k::kFont), l.font},
          {std::string(k::kFontSize), l.fontSize},
          {std::string(k::kFontSmallSize), l.fontSmallSize}};
}

std::vector<ProfileLine> StringLines(const LanguageFile& l) {
  std::vector<ProfileLine> lines = {
      {std::string(k::kProgName), l.progName}, {std::string(k::kLang), l.lang}, {std::string(k::kMeaning), l.meaning}};
  // Drops empty titles only from the end: with titles 1 and 3 set, last stops at 3 and Lesson2 is
  // written with an empty value. With no titles it reaches 0, and the loop below adds nothing.
  int last = kLessonTitles;
  while (last > 0 && l.lessonTitles[static_cast<std::size_t>(last)].empty()) --last;
  for (int n = 1; n <= last; ++n) lines.emplace_back(LessonTitleKey(n), l.lessonTitles[static_cast<std::size_t>(n)]);
  if (!l.damagedPage.empty()) lines.emplace_back(std::string(k::kDamagedPage), l.damagedPage);
  return lines;
}

}  // namespace

std::string LessonTitleKey(int lesson) { return "Lesson" + std::to_string(lesson); }

std::string LanguageFilePath(std::string_view name, char separator) {
  return std::string(kLanguageFileFolder) + separator + std::string(name) + std::string(kLanguageFileExtension);
}

Parsed<LanguageFile> ReadLanguageFile(std::string_view bytes, std::string_view file) {
  if (std::optional<FormatFault> tooLarge = ProfileSizeFault(bytes, file)) return *std::move(tooLarge);
  const auto font = [&](std::string_view key) { return common::IniValue(bytes, kFontSection, key); };
  const auto text = [&](std::string_view key) { return common::IniValue(bytes, kStringSection, key); };
  LanguageFile l;
  l.font = font(k::kFont);
  l.fontSize = font(k::kFontSize);
  l.fontSmallSize = font(k::kFontSmallSize);
  l.progName = text(k::kProgName);
  l.lang = text(k::kLang);
  l.meaning = text(k::kMeaning);
  // Slot 0 stays empty so that a title's index is its lesson number; it still takes part in
  // operator==.
  for (int n = 1; n <= kLessonTitles; ++n) l.lessonTitles[static_cast<std::size_t>(n)] = text(LessonTitleKey(n));
  l.damagedPage = text(k::kDamagedPage);
  return l;
}

std::string WriteLanguageFile(const LanguageFile& language) {
  return WriteProfileSections({{kFontSection, FontLines(language)}, {kStringSection, StringLines(language)}});
}

std::vector<FormatFault> LanguageFileFaults(const LanguageFile& l, std::string_view file) {
  std::vector<FormatFault> faults;
  for (const auto& [key, value] :
       {std::pair(k::kFontSize, &l.fontSize), std::pair(k::kFontSmallSize, &l.fontSmallSize)})
    if (!common::ReadWholeNumber(*value))
      faults.push_back(KeyFault(file, kFontSection, key, "not a whole number (the settings load stops there)"));
  // Trailing empty titles and an empty damaged-page notice are not in these lists, so they are not
  // checked.
  AddProfileValueFaults(faults, file, kFontSection, FontLines(l));
  AddProfileValueFaults(faults, file, kStringSection, StringLines(l));
  return faults;
}

}  // namespace quenlory::formats
