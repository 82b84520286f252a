// GetPrivateProfileStringA and WritePrivateProfileStringA over the platform's
// file system; the text rules are in profile_text.cpp.
#include "common/private_profile.h"

#include <algorithm>
#include <utility>

#include "platform/api/file_system.h"

namespace quenlory::common {

std::optional<std::string> ReadProfileValue(platform::FileSystem& fs, std::string_view section, std::string_view key,
                                            const std::string& file) {
  // A file too large or unreadable counts as missing.
  const std::optional<std::string> text = fs.readFile(file, kMaxProfileBytes);
  if (!text) return std::nullopt;
  return ProfileLookup(*text, section, key);
}

std::size_t GetPrivateProfileString(platform::FileSystem& fs, std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string& buffer, std::size_t bufferSize,
                                    const std::string& file) {
  buffer.assign(bufferSize, '\0');
  if (bufferSize == 0) return 0;
  const std::optional<std::string> value = ReadProfileValue(fs, section, key, file);
  const std::string_view chosen = value ? std::string_view(*value) : defaultValue;
  const std::size_t count = std::min(chosen.size(), bufferSize - 1);
  std::copy_n(chosen.begin(), count, buffer.begin());
  return count;
}

bool WritePrivateProfileString(platform::FileSystem& fs, std::string_view section, std::string_view key,
                               std::string_view value, const std::string& file) {
  // Only a file that is not there starts from empty text: one that is there
  // but cannot be read whole must not be replaced by a file of one key.
  std::string text;
  if (const std::optional<platform::FileAttributes> attrs = fs.attributes(file)) {
    if (attrs->directory) return false;
    std::optional<std::string> existing = fs.readFile(file, kMaxProfileBytes);
    if (!existing) return false;
    text = std::move(*existing);
  }
  const std::optional<std::string> updated = ProfileUpdate(text, section, key, value);
  // A file grown past the limit could not be read back.
  if (!updated || updated->size() > kMaxProfileBytes) return false;
  return fs.replaceFile(file, *updated);
}

}  // namespace quenlory::common
