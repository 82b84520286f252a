// INI (private-profile) access shared by the courseware and the installer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::common {

// The text up to, not including, its first NUL; the whole text when it has none.
std::string StripTerminator(std::string_view text);

// The longest value ReadIni gives (the programs' buffer: 255 and a NUL).
inline constexpr std::size_t kIniValueMax = 255;

// `key` in `section` of profile text as ReadIni gives it: empty when missing,
// cut to kIniValueMax and at its first NUL, trailing blanks removed.
std::string IniValue(std::string_view text, std::string_view section, std::string_view key);

// IniValue without the cut, as ReadIniWhole gives it.
std::string IniValueWhole(std::string_view text, std::string_view section, std::string_view key);

// `key` in `section` of `file` (a full Windows path); empty when the file,
// section or key is missing. At most 255 characters, trailing blanks removed.
std::string ReadIni(platform::FileSystem& fs, const std::string& file, const std::string& section,
                    const std::string& key);

// ReadIni without the cut, for a path ("URLPath"): a path cut short would
// name another file. Bounded by kMaxProfileBytes.
std::string ReadIniWhole(platform::FileSystem& fs, const std::string& file, const std::string& section,
                         const std::string& key);

// Sets `key`=`value` in `section` of `file`, creating what is missing; the
// file is replaced whole, never half written. Failures are ignored.
void WriteIni(platform::FileSystem& fs, const std::string& file, const std::string& section, const std::string& key,
              const std::string& value);

}  // namespace quenlory::common
