// The Windows private-profile functions over the platform's file system, and
// the text rules they follow: names compare without regard to case, blanks
// around them ignored; the first section of a name and its first matching
// key count; a value is what follows the first "=", blanks removed, then one
// pair of double quotes; lines end in CR LF, LF or a lone CR (the last may
// have none); lines before the first section belong to none; a header is a
// line whose first non-blank is "[", naming up to the first "]" (else the
// rest of the line); a line without "=" is no key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::common {

// Profile files larger than this are treated as unreadable.
inline constexpr std::uint64_t kMaxProfileBytes = 4u * 1024u * 1024u;

// The value of `key` in `section` of profile text; std::nullopt when absent
// or when a name is empty. A NUL in the value is kept.
std::optional<std::string> ProfileLookup(std::string_view text, std::string_view section, std::string_view key);

// The profile text with `key` in `section` set to `value`, every other byte
// kept: an existing key's line is rewritten in place (its key as spelt
// there); a new key goes after the section's last key line (before its
// closing blank lines), a new section at the end; new lines end in CR LF.
// std::nullopt for names or a value that cannot be one profile line (empty
// name; CR, LF or NUL; "=" or a leading "[" in the key; "]" in the section).
std::optional<std::string> ProfileUpdate(std::string_view text, std::string_view section, std::string_view key,
                                         std::string_view value);

// `key` in `section` of a profile file, whole; std::nullopt when the file
// (unreadable, or over kMaxProfileBytes), section or key is missing.
std::optional<std::string> ReadProfileValue(platform::FileSystem& fs, std::string_view section, std::string_view key,
                                            const std::string& file);

// GetPrivateProfileStringA: copies the value (or `defaultValue` when there is
// none) into `buffer`, cut to bufferSize - 1 characters and NUL-terminated,
// the rest of the buffer NUL; returns the number of characters copied.
std::size_t GetPrivateProfileString(platform::FileSystem& fs, std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string& buffer, std::size_t bufferSize,
                                    const std::string& file);

// WritePrivateProfileStringA: false when nothing was written. A missing file
// is created; a file that is there but cannot be read whole (unreadable, or
// larger than kMaxProfileBytes) is left alone, as is one that the change
// would grow past that size. The file is replaced whole (FileSystem::replaceFile).
bool WritePrivateProfileString(platform::FileSystem& fs, std::string_view section, std::string_view key,
                               std::string_view value, const std::string& file);

}  // namespace quenlory::common
