// The size a web view needs for Qt Quick's software renderer (the one the
// courseware draws pages with, web_engine_setup.h) to draw its page to its
// edges at a fractional device-pixel ratio.
//
// The engine's widget renders into an image of its size times the ratio,
// rounded, but only over the whole logical pixels that image holds: the
// image's width over the ratio, cut to a whole number. Where the size times
// the ratio rounds down (729 x 1.8 = 1312.2, an image of 1312 pixels, 728
// logical pixels drawn), the last logical pixel is never drawn, and the view
// shows whatever lay behind it there: a black or dotted line down its right
// edge or across its foot.
#pragma once

#include <QSize>

namespace quenlory::qt {

// The smallest size no smaller than `size` that the renderer draws whole at
// `devicePixelRatio`; `size` itself at whole ratios.
QSize SizeRenderedWhole(QSize size, qreal devicePixelRatio);

}  // namespace quenlory::qt
