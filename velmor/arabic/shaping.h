// Arabic text to the course fonts' codes (a01 ... a08) in visual order: the
// toolkit draws captions unshaped, so the courseware picks each form itself.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

// Keyboard-encoded (Arabic 101) text to font codes, leftmost glyph first.
std::string ShapeArabic(std::string_view text);

// Windows-1256 text mapped to keyboard codes, then ShapeArabic.
std::string ShapeArabicAnsi(std::string_view text);

}  // namespace quenlory::velmor
