// The settings file "Data\ZuQ.ini": section "ZuQSetting" (media, level, languages)
// and "ZuQContent" (page cipher and pack archives). Values are held as the INI
// reader gives them; each key's conversion is its reader's, in common/numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

// Below the program folder, and below the CD folder as zuq names it.
inline constexpr std::string_view kSettingsFile = "Data\\ZuQ.ini";
inline constexpr std::string_view kSettingsFileOnCd = "Data/ZuQ.ini";

inline constexpr std::string_view kSettingsSection = "ZuQSetting";
inline constexpr std::string_view kContentSection = "ZuQContent";

// The keys of section ZuQSetting, in the order the courseware reads them.
namespace settings_key {
inline constexpr std::string_view kAlwaysUpdate = "AlwaysUpdate";
inline constexpr std::string_view kNodownload = "Nodownload";
inline constexpr std::string_view kSetResolution = "SetResolution";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kShowLink = "ShowLink";
inline constexpr std::string_view kRealMode = "RealMode";
inline constexpr std::string_view kUrlPath = "URLPath";
inline constexpr std::string_view kLang = "Lang";
}  // namespace settings_key

// The keys of section ZuQContent.
namespace content_key {
inline constexpr std::string_view kPagePassPhrase = "PagePassPhrase";
inline constexpr std::string_view kDefaultPassPhrase = "DefaultPassPhrase";
inline constexpr std::string_view kKeyFiller = "KeyFiller";
inline constexpr std::string_view kPackShift = "PackShift";
}  // namespace content_key

// Languages 1 to kLanguageSlots: "Lang<i>" names the language file, "LangName<i>" its display name.
inline constexpr int kLanguageSlots = 8;
std::string LangKey(int slot);
std::string LangNameKey(int slot);

// The "RealMode" value that makes the media root "URLPath" (any letter case).
inline constexpr std::string_view kRealModeOn = "true";
// The media root without a settings file.
inline constexpr std::string_view kDefaultMediaRoot = "c:\\Dovra";
// PackShift is a byte.
inline constexpr std::int32_t kMaxPackShift = 255;

struct SettingsFile {
  // ZuQSetting
  std::string alwaysUpdate, nodownload, setResolution, level, showLink, realMode;
  std::string urlPath;  // read whole: cut short it would name another place
  std::string lang;
  std::array<std::string, kLanguageSlots + 1> langFiles;  // indices 1 to 8
  std::array<std::string, kLanguageSlots + 1> langNames;  // indices 1 to 8
  // ZuQContent
  std::string pagePassPhrase, defaultPassPhrase, keyFiller, packShift;

  bool operator==(const SettingsFile&) const = default;
};

// Every key as the courseware reads it, a missing one empty. A fault only for a file
// over common::kMaxProfileBytes, which the courseware reads as empty.
Parsed<SettingsFile> ReadSettingsFile(std::string_view bytes, std::string_view file = kSettingsFileOnCd);

// The bytes: ZuQSetting with its keys in the order above, the languages with a file
// or display name, a blank line, then ZuQContent; lines end in CR LF.
std::string WriteSettingsFile(const SettingsFile& settings);

// What the courseware refuses, stops at or reads back otherwise: a flag not true or
// false, a Lang not naming a language 1 to 8 with a file, no language, no page pass
// phrase, a PackShift that is no byte, any value not read back as written
// (profile_sections.h). Each names `file` and "section key".
std::vector<FormatFault> SettingsFileFaults(const SettingsFile& settings, std::string_view file = kSettingsFileOnCd);

}  // namespace quenlory::formats
