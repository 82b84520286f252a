// Where a label's text is drawn: the font's ascent and descent say where a
// line sits, but the glyphs of a course font (its marks, the dots under a
// letter) may reach past them and past a label sized for another font.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace quenlory::qt {

// How far down (negative: up) text drawn in an area of this size with these
// flags (Qt::AlignmentFlag, Qt::TextWordWrap) must move so that every pixel
// of its glyphs lies inside the area; where the glyphs are taller than the
// area their top stays at the area's top. Horizontal placement is left as
// the flags give it.
int InkFitShift(const QString& text, const QFont& font, QSize area, int flags);

}  // namespace quenlory::qt
