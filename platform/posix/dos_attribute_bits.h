// The Windows file attribute bits, and their text form "0x%x" in the extended
// attribute user.DOSATTRIB (the form Wine writes and Samba reads).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

inline constexpr std::uint32_t kDosReadOnly = 0x1;
inline constexpr std::uint32_t kDosHidden = 0x2;
inline constexpr std::uint32_t kDosSystem = 0x4;

// "0x" and one to eight hex digits, optionally NUL-terminated; anything else
// (Samba's binary form among it) is std::nullopt.
std::optional<std::uint32_t> ParseDosAttributes(std::string_view text);
std::string FormatDosAttributes(std::uint32_t bits);

}  // namespace quenlory::platform::posix
