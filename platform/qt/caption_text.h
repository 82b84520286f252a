// Captions are byte strings; Qt draws Unicode. The font decides what a byte
// means: in a course font (a01 ... a08) it is a glyph code, in "Wingdings" a
// symbol, in every other font a Windows-1256 character.
#pragma once

#include <string>

#include <QString>

namespace quenlory::qt {

// Course-font code k as U+F000 + k (the Windows symbol-font layout); the space
// also as U+0020, so word wrap finds its breaks.
inline constexpr char16_t kCourseFontCodeBase = 0xF000;

bool IsCourseFont(const std::string& fontName);
QString CaptionToQString(const std::string& caption, const std::string& fontName);

// A caption's lines (CR LF or bare LF) converted one by one and joined with "\n",
// so a line end stays one in every font.
QString CaptionToDisplayText(const std::string& caption, const std::string& fontName);

}  // namespace quenlory::qt
