/*
 * Measures text by drawing it into an off-screen image and finding the first and last rows with
 * ink, from which it works out the vertical shift that brings them inside the label's area.
 */
#include "platform/qt/label_ink.h"

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace quenlory::qt {

int InkFitShift(const QString& text, const QFont& font, QSize area, int flags) {
  if (text.trimmed().isEmpty() || area.isEmpty()) return 0;
  // The text drawn as the label draws it, with room above and below for
  // whatever reaches out of the area.
  const QFontMetrics metrics(font);
  const QRect block = metrics.boundingRect(QRect(0, 0, area.width(), area.height()), flags, text);
  const int room = std::max(block.height(), area.height()) + 2 * metrics.height();
  QImage ink(area.width(), area.height() + 2 * room, QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, room), area), flags | Qt::TextDontClip, text);
  }
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    if (std::any_of(line, line + ink.width(), [](QRgb p) { return qAlpha(p) > 0; })) {
      if (top < 0) top = y;
      // One past the last inked row, so it compares directly with the area's height.
      bottom = y + 1;
    }
  }
  if (top < 0) return 0;
  top -= room;
  bottom -= room;
  int shift = 0;
  if (bottom > area.height()) shift = area.height() - bottom;
  // The top wins when both ends stick out: ink from -3 to 25 in a height of 20 first gives -5,
  // then 3.
  if (top + shift < 0) shift = -top;
  return shift;
}

}  // namespace quenlory::qt
