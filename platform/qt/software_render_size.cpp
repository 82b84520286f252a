#include "platform/qt/software_render_size.h"

#include <QtGlobal>

namespace quenlory::qt {

namespace {

// At any ratio a length a few pixels longer is drawn whole; past this the
// length is left as it is.
constexpr int kLongestReach = 16;

// Reckoned as Qt reckons it: the image's side rounded, the drawn side cut.
bool DrawnWhole(int length, qreal ratio) {
  const int imageLength = qRound(length * ratio);
  return static_cast<int>(imageLength / ratio) >= length;
}

int LengthRenderedWhole(int length, qreal ratio) {
  for (int longer = length; longer <= length + kLongestReach; ++longer)
    if (DrawnWhole(longer, ratio)) return longer;
  return length;
}

}  // namespace

QSize SizeRenderedWhole(QSize size, qreal devicePixelRatio) {
  if (devicePixelRatio <= 0 || size.isEmpty()) return size;
  return {LengthRenderedWhole(size.width(), devicePixelRatio), LengthRenderedWhole(size.height(), devicePixelRatio)};
}

}  // namespace quenlory::qt
