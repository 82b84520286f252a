// A window's design scale: the window shows its design (the client area the form
// was laid out for) as large as it fits, shape kept. Controls keep design units;
// the Qt layer places, draws and hears them through these conversions.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quenlory::qt {

// The least design scale, and so the least window size: a quarter each way (also
// the web engine's least zoom).
inline constexpr double kLeastDesignScale = 0.25;

// The largest scale at which the design fits: min(width / design width, height /
// design height), at least kLeastDesignScale; 1 for an empty design.
double DesignScale(QSize window, QSize design);

// The least window a design may be shown in.
QSize LeastWindowSize(QSize design);

// A design length, position or size at the scale, to the nearest pixel.
int Scaled(int design, double scale);
QSize ScaledSize(QSize design, double scale);
// A design rectangle at the scale: its edges are scaled, not its size, so
// rectangles that touch in the design touch on the screen.
QRect ScaledRect(QRect design, double scale);

// A point on the screen back in design pixels, to the nearest one.
int Unscaled(int pixels, double scale);
QPoint UnscaledPoint(QPoint pixels, double scale);

}  // namespace quenlory::qt
