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

// The longest value ReadIni gives: the programs' buffer holds 255 characters
// and the terminating NUL.
inline constexpr std::size_t kIniValueMax = 255;

// `key` in `section` of profile text, as ReadIni gives it from a file of
// that text: empty when missing, cut to kIniValueMax characters, up to its
// first NUL, trailing blanks removed.
std::string IniValue(std::string_view text, std::string_view section, std::string_view key);

// IniValue without the cut, as ReadIniWhole gives it.
std::string IniValueWhole(std::string_view text, std::string_view section, std::string_view key);

// `key` in `section` of `file` (a full Windows path); empty when the file,
// section or key is missing. At most 255 characters, trailing blanks removed.
std::string ReadIni(platform::FileSystem& fs, const std::string& file, const std::string& section,
                    const std::string& key);

// ReadIni without the 255-character cut, for a value that names a path
// ("URLPath"): a path cut short would name another file or folder. Bounded by
// the size of a profile file (kMaxProfileBytes).
std::string ReadIniWhole(platform::FileSystem& fs, const std::string& file, const std::string& section,
                         const std::string& key);

// Writes `key`=`value` into `section` of `file`, creating what is missing.
// The rest of the file is kept; the file is replaced whole, never left half
// written. Failures are not reported (the programs ignore them).
void WriteIni(platform::FileSystem& fs, const std::string& file, const std::string& section,
              const std::string& key, const std::string& value);

}  // namespace quenlory::common
