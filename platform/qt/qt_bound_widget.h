// What widgets of controls with events share: the control they raise events on
// (forgotten when the peer goes, since the widget is deleted later) and the
// one-pixel border of a FixedSingle control.
#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace quenlory::qt {

// QtWidget is the Qt class the widget is (QLabel, QWidget, QPushButton ...);
// it is made as QtWidget(parent).
template <class QtWidget, class Control>
class BoundWidget : public QtWidget {
 public:
  explicit BoundWidget(QWidget* parent) : QtWidget(parent) {}

  void bind(Control* control) { control_ = control; }
  void forget() { control_ = nullptr; }
  Control* control() const { return control_; }

 protected:
  Control* control_ = nullptr;
};

// Drawn last, inside the widget's rectangle.
inline void PaintSingleBorder(QPainter& painter, const QRect& rect) {
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace quenlory::qt
