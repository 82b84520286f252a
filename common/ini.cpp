#include "common/ini.h"

#include <optional>

#include "common/private_profile.h"
#include "common/text.h"

namespace quenlory::common {

namespace {
// The programs' buffer: 255 characters and the terminating NUL.
constexpr std::size_t kIniBufferSize = 256;
}  // namespace

std::string StripTerminator(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string ReadIni(platform::FileSystem& fs, const std::string& file, const std::string& section,
                    const std::string& key) {
  std::string buffer;
  if (GetPrivateProfileString(fs, section, key, "", buffer, kIniBufferSize, file) == 0) return {};
  return std::string(TrimTrailingBlanks(StripTerminator(buffer)));
}

std::string ReadIniWhole(platform::FileSystem& fs, const std::string& file, const std::string& section,
                         const std::string& key) {
  const std::optional<std::string> value = ReadProfileValue(fs, section, key, file);
  if (!value) return {};
  return std::string(TrimTrailingBlanks(StripTerminator(*value)));
}

void WriteIni(platform::FileSystem& fs, const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
  WritePrivateProfileString(fs, section, key, value, file);
}

}  // namespace quenlory::common
