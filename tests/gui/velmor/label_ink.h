// A label's text as the screen shows it against the whole of it as its font
// draws it: cut marks and dots, and glyphs drawn over one another.
#pragma once

#include <QImage>
#include <QRect>

class QLabel;

namespace quenlory::testing {

// The box of the label's text drawn whole, with nothing cut off (its size
// only: where the label puts it is the label's business).
QRect InkDrawn(const QLabel& label);

// The box of the pixels of `picture` (a grab of the window) inside the
// label's rectangle that are nearer the label's text colour than its
// background (the commonest colour there), in window coordinates.
QRect InkShown(const QImage& picture, const QLabel& label);

// The same for the label drawn alone (what other controls draw over it or
// around it left out), in window coordinates.
QRect InkOf(const QLabel& label);

}  // namespace quenlory::testing
