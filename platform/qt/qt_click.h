// A click, as the forms know it: the left button pressed on a widget and let
// go over it again.
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace quenlory::qt {

class ClickTracker {
 public:
  void press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }
  // Whether this release ends a click.
  bool release(const QMouseEvent& event, const QWidget& widget) {
    const bool click = pressed_ && event.button() == Qt::LeftButton &&
                       widget.rect().contains(event.position().toPoint());
    pressed_ = false;
    return click;
  }

 private:
  bool pressed_ = false;
};

}  // namespace quenlory::qt
