/*
 * Reads and writes single profile values through the file system passed in. Both file readers load
 * the text anew on each call and leave the search to ProfileLookup; they differ only in the cut to
 * kIniValueMax.
 */
#include "common/ini.h"

#include <optional>

#include "common/private_profile.h"
#include "common/text.h"
#include "platform/api/file_system.h"

namespace quenlory::common {

// Without a NUL, find gives npos and substr takes the whole text.
std::string StripTerminator(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string IniValue(std::string_view text, std::string_view section, std::string_view key) {
  const std::optional<std::string> value = ProfileLookup(text, section, key);
  if (!value) return {};
  // The cut precedes the trim, so a blank left at its edge goes too: 254 letters, a blank and more
  // text give 254 letters.
  return std::string(TrimTrailingBlanks(StripTerminator(std::string_view(*value).substr(0, kIniValueMax))));
}

std::string IniValueWhole(std::string_view text, std::string_view section, std::string_view key) {
  const std::optional<std::string> value = ProfileLookup(text, section, key);
  if (!value) return {};
  return std::string(TrimTrailingBlanks(StripTerminator(*value)));
}

std::string ReadIni(platform::FileSystem& fs, const std::string& file, const std::string& section,
                    const std::string& key) {
  // A file too large or unreadable counts as missing.
  const std::optional<std::string> text = fs.readFile(file, kMaxProfileBytes);
  return text ? IniValue(*text, section, key) : std::string();
}

std::string ReadIniWhole(platform::FileSystem& fs, const std::string& file, const std::string& section,
                         const std::string& key) {
  const std::optional<std::string> text = fs.readFile(file, kMaxProfileBytes);
  return text ? IniValueWhole(*text, section, key) : std::string();
}

void WriteIni(platform::FileSystem& fs, const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
  // The file goes last here; the four strings share one type, so a swap would still compile.
  WritePrivateProfileString(fs, section, key, value, file);
}

}  // namespace quenlory::common
