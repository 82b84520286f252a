// Language files "Data\<Lang>.inf": caption fonts (section "ZuQSettings") and
// texts (section "MainString": programme name, edition caption, definition
// heading, lesson titles, damaged-page notice), as the INI reader gives them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

inline constexpr std::string_view kLanguageFileFolder = "Data";
inline constexpr std::string_view kLanguageFileExtension = ".inf";

inline constexpr std::string_view kFontSection = "ZuQSettings";
inline constexpr std::string_view kStringSection = "MainString";

namespace language_key {
inline constexpr std::string_view kFont = "Font";  // kFontSection
inline constexpr std::string_view kFontSize = "FontSize";
inline constexpr std::string_view kFontSmallSize = "FontSmallSize";
inline constexpr std::string_view kProgName = "ProgName";  // kStringSection
inline constexpr std::string_view kLang = "Lang";
inline constexpr std::string_view kMeaning = "Meaning";
inline constexpr std::string_view kDamagedPage = "DamagedPage";
}  // namespace language_key

// Lesson titles 1 to kLessonTitles: "Lesson<n>".
inline constexpr int kLessonTitles = 40;
std::string LessonTitleKey(int lesson);

// "Data\<name>.inf" with `separator` between folder and file.
std::string LanguageFilePath(std::string_view name, char separator = '\\');

struct LanguageFile {
  std::string font, fontSize, fontSmallSize;
  std::string progName, lang, meaning;
  std::array<std::string, kLessonTitles + 1> lessonTitles;  // indices 1 to 40
  std::string damagedPage;                                  // empty: the built-in notice

  bool operator==(const LanguageFile&) const = default;
};

// The file's bytes; a fault only for a file larger than a profile file.
Parsed<LanguageFile> ReadLanguageFile(std::string_view bytes, std::string_view file);

// The bytes: ZuQSettings, a blank line, MainString with the titles up to the last
// present and DamagedPage if present; lines end in CR LF.
std::string WriteLanguageFile(const LanguageFile& language);

// What the courseware stops at or misreads: a font size that is no whole number
// (the settings load stops there) and values not read back as written. Missing
// texts are the course check's concern, not the format's.
std::vector<FormatFault> LanguageFileFaults(const LanguageFile& language, std::string_view file);

}  // namespace quenlory::formats
