// For startup timing: ends the event loop as soon as a widget's window is on
// the screen. Header-only, so bare Qt programs can use it too.
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quenlory::qt {

inline void QuitWhenExposed(QWidget& widget) {
  auto* poll = new QTimer(&widget);
  QObject::connect(poll, &QTimer::timeout, &widget, [&widget] {
    if (widget.windowHandle() && widget.windowHandle()->isExposed()) QCoreApplication::exit(0);
  });
  poll->start(1);
}

}  // namespace quenlory::qt
