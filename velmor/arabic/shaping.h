// Arabic text to the font codes of the course fonts (a01 ... a08), in visual
// order: the window toolkit draws a caption's codes left to right without
// any shaping of its own, so the courseware picks each letter's form itself.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

// Keyboard-encoded text (Arabic written as the keys of the Arabic 101
// keyboard that type it) to font codes, the leftmost glyph first.
std::string ShapeArabic(std::string_view text);

// Windows-1256 text to font codes: each byte is mapped to its keyboard code,
// then shaped as ShapeArabic shapes it.
std::string ShapeArabicAnsi(std::string_view text);

}  // namespace quenlory::velmor
