#include "platform/qt/qt_window_widget.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "platform/qt/qt_control_peer.h"

namespace quenlory::qt {

WindowWidget::WindowWidget() { setMouseTracking(true); }

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  click_.press(*event);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.release(*event, *this) && form_) ui::Raise(form_->onClick);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!form_) return;
  const QPoint p = event->position().toPoint();
  ui::Raise(form_->onMouseMove, form_->toScale(p.x()), form_->toScale(p.y()));
}

void WindowWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  const bool active = isActiveWindow();
  const bool lost = wasActive_ && !active;
  wasActive_ = active;
  if (lost && form_) ui::Raise(form_->onDeactivate);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The window itself decides what a close means; Qt must not destroy it.
  event->ignore();
  if (const auto close = onUserClose) close();
}

}  // namespace quenlory::qt
