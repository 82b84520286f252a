/*
 * Finds the box around a label's text pixels: drawn afresh without clipping, as it appears in a
 * picture of the window, or from the label grabbed alone. The last two share one colour test and
 * answer in window coordinates; the first answers in those of its own scratch image, so compare
 * sizes there, not positions.
 */
#include "tests/gui/velmor/label_ink.h"

#include <map>

#include <QLabel>
#include <QPainter>

namespace quenlory::testing {
namespace {

int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

QRect InkDrawn(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const int width = label.contentsRect().width();
  // The text is drawn in the middle of three bands, so overflow above or below still counts. For
  // "a\nb" at a height of 15 a band is 4 * 15 * 2 = 120 and the image 360 high.
  const int room = 4 * metrics.height() * (1 + static_cast<int>(label.text().count('\n')));
  QImage ink(width, 3 * room, QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter painter(&ink);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, room, width, room), flags | Qt::TextDontClip, label.text());
  }
  QRect box;
  // Faint edge pixels, with alpha 127 or less, are left out; no ink gives a null box.
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(ink.pixel(x, y)) > 127) box |= QRect(x, y, 1, 1);
  return box;
}

namespace {

// The box of the pixels in `area` nearer the text colour than the commonest.
QRect InkIn(const QImage& picture, QRect area, QColor text) {
  area &= picture.rect();
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y)];
  QRgb commonest = 0;
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) most = n, commonest = colour;
  const QColor background(commonest);
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor p(picture.pixel(x, y));
      // A tie counts as background. For black on white, grey 127 is ink (381 against 384) and grey
      // 128 is not.
      if (Distance(p, text) < Distance(p, background)) box |= QRect(x, y, 1, 1);
    }
  return box;
}

}  // namespace

QRect InkShown(const QImage& picture, const QLabel& label) {
  return InkIn(picture, QRect(label.mapTo(label.window(), QPoint(0, 0)), label.size()),
               label.palette().color(QPalette::WindowText));
}

QRect InkOf(const QLabel& label) {
  // Grabbed alone, the label shows its text even where another widget covers it in the window.
  const QImage alone = const_cast<QLabel&>(label).grab().toImage();
  return InkIn(alone, alone.rect(), label.palette().color(QPalette::WindowText))
      .translated(label.mapTo(label.window(), QPoint(0, 0)));
}

}  // namespace quenlory::testing
