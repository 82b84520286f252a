// Font codes printed as zuq prints them: decimal, one space between.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::zuq {

inline std::string GlyphCodes(std::string_view glyphs) {
  std::string out;
  for (const char c : glyphs) {
    if (!out.empty()) out += ' ';
    out += std::to_string(static_cast<unsigned char>(c));
  }
  return out;
}

}  // namespace quenlory::zuq
