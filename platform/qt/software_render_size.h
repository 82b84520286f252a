// The web-view size Qt Quick's software renderer draws to its edges at a
// fractional device-pixel ratio. It renders an image of size x ratio, rounded,
// but draws only the whole logical pixels in it: at 729 x 1.8 = 1312.2 it draws
// 728, leaving a black or dotted line down the right edge or across the foot.
#pragma once

#include <QSize>

namespace quenlory::qt {

// The smallest size no smaller than `size` that the renderer draws whole at
// `devicePixelRatio`; `size` itself at whole ratios.
QSize SizeRenderedWhole(QSize size, qreal devicePixelRatio);

}  // namespace quenlory::qt
