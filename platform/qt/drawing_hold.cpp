#include "platform/qt/drawing_hold.h"

#include <QCoreApplication>
#include <QEvent>

namespace quenlory::qt {

namespace {

bool repaintingNow = false;  // the window thread's own: widgets live there

}  // namespace

DrawingHold::DrawingHold() {
  limit_.setSingleShot(true);
  connect(&limit_, &QTimer::timeout, this, &DrawingHold::end);
}

DrawingHold::~DrawingHold() { end(); }

void DrawingHold::begin(QWidget* window, int limitMs) {
  if (window_ || !window) return;
  window_ = window;
  repaintWaits_ = false;
  window->installEventFilter(this);
  limit_.start(limitMs);
}

// The window's queued repaint, kept back, is asked for again: it draws what
// changed meanwhile, no more.
void DrawingHold::end() {
  limit_.stop();
  QWidget* window = window_.data();
  window_.clear();
  if (!window) return;
  window->removeEventFilter(this);
  if (repaintWaits_) QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool DrawingHold::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::UpdateRequest || repaintingNow)
    return QObject::eventFilter(watched, event);
  repaintWaits_ = true;
  return true;
}

void RepaintNow(QWidget* widget) {
  if (!widget) return;
  const bool outer = repaintingNow;
  repaintingNow = true;
  widget->repaint();
  repaintingNow = outer;
}

}  // namespace quenlory::qt
