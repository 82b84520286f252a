// Captions are byte strings; Qt draws Unicode. The font decides what a byte
// means: in a course font (a01 ... a08) it is a glyph code, in "Wingdings" a
// symbol, in every other font a Windows-1256 character.
#pragma once

#include <string>

#include <QString>

namespace quenlory::qt {

// Course fonts map code k to the private-use character U+F000 + k (the
// layout of Windows symbol fonts), and the space also to U+0020 so that
// word wrap still finds its break points.
inline constexpr char16_t kCourseFontCodeBase = 0xF000;

bool IsCourseFont(const std::string& fontName);
QString CaptionToQString(const std::string& caption, const std::string& fontName);

// A caption as a label shows it: its lines (ended by CR LF or a bare LF)
// converted one by one and joined with "\n", so that a line end stays a line
// end in every font.
QString CaptionToDisplayText(const std::string& caption, const std::string& fontName);

}  // namespace quenlory::qt
