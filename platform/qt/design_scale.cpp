/*
 * Derives one zoom factor from a window and its design and converts lengths, points and rectangles
 * by it, a scale of exactly 1 passing values through and other scales going through one clamped
 * rounding.
 */
#include "platform/qt/design_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quenlory::qt {
namespace {

// Controls parked far outside their window keep a place on it, not an
// overflow.
int Rounded(double value) {
  // Half the int range lets ScaledRect subtract one clamped edge from another without overflow.
  return static_cast<int>(
      std::lround(std::clamp(value, static_cast<double>(INT_MIN / 2), static_cast<double>(INT_MAX / 2))));
}

}  // namespace

double DesignScale(QSize window, QSize design) {
  if (design.width() <= 0 || design.height() <= 0) return 1.0;
  const double fit = std::min(static_cast<double>(window.width()) / design.width(),
                              static_cast<double>(window.height()) / design.height());
  // A 400 x 600 window over an 800 x 600 design gives min(0.5, 1) = 0.5.
  return std::max(kLeastDesignScale, fit);
}

QSize LeastWindowSize(QSize design) {
  // A design side of 1 would round to 0 at a quarter.
  return QSize(std::max(1, Scaled(design.width(), kLeastDesignScale)),
               std::max(1, Scaled(design.height(), kLeastDesignScale)));
}

int Scaled(int design, double scale) { return scale == 1.0 ? design : Rounded(design * scale); }

QSize ScaledSize(QSize design, double scale) {
  return QSize(Scaled(design.width(), scale), Scaled(design.height(), scale));
}

QRect ScaledRect(QRect design, double scale) {
  if (scale == 1.0) return design;
  const int left = Scaled(design.x(), scale);
  const int top = Scaled(design.y(), scale);
  // QRect's right() is one short of the edge: x + width is the edge.
  const int right = Rounded((static_cast<double>(design.x()) + design.width()) * scale);
  const int bottom = Rounded((static_cast<double>(design.y()) + design.height()) * scale);
  // At scale 1.5, x 1 and width 1 give edges 2 and 3, so width 1; a neighbour at x 2 starts at 3
  // too.
  return QRect(left, top, right - left, bottom - top);
}

int Unscaled(int pixels, double scale) { return scale == 1.0 ? pixels : Rounded(pixels / scale); }

QPoint UnscaledPoint(QPoint pixels, double scale) {
  return QPoint(Unscaled(pixels.x(), scale), Unscaled(pixels.y(), scale));
}

}  // namespace quenlory::qt
