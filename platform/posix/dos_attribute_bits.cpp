#include "platform/posix/dos_attribute_bits.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace quenlory::platform::posix {

std::optional<std::uint32_t> ParseDosAttributes(std::string_view text) {
  if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  const std::string_view digits = text.substr(2);
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return bits;
}

std::string FormatDosAttributes(std::uint32_t bits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(bits));
  return text;
}

}  // namespace quenlory::platform::posix
