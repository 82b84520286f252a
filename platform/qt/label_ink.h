// Where a label's text is drawn: the font's ascent and descent say where a
// line sits, but the glyphs of a course font (its marks, the dots under a
// letter) may reach past them and past a label sized for another font.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace quenlory::qt {

// How far down (negative: up) text in an area of this size with these flags must
// move so all its glyph pixels lie inside; glyphs taller than the area keep their
// top at its top. Horizontal placement is left to the flags.
int InkFitShift(const QString& text, const QFont& font, QSize area, int flags);

}  // namespace quenlory::qt
