#include "platform/qt/qt_window_widget.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QWindow>

#include "platform/qt/design_scale.h"
#include "platform/qt/heap_trim.h"
#include "platform/qt/qt_control_peer.h"

namespace quenlory::qt {

WindowWidget::WindowWidget() : content_(new QWidget(this)) {
  setMouseTracking(true);
  content_->setMouseTracking(true);
  // The bars around the design.
  QPalette bars = palette();
  bars.setColor(QPalette::Window, Qt::black);
  setPalette(bars);
  setAutoFillBackground(true);
}

void WindowWidget::setDesignSize(QSize size) {
  design_ = size;
  setMinimumSize(LeastWindowSize(size));
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitDesign();
}

// The design as large as the window holds it, centred.
void WindowWidget::fitDesign() {
  const double scale = DesignScale(size(), design_);
  content_->resize(ScaledSize(design_, scale));
  const QSize spare = size() - content_->size();
  content_->move(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
  if (scale == scale_) return;
  scale_ = scale;
  if (const auto changed = onDesignScaleChanged) changed();
}

void WindowWidget::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.release(*event, *this) && form_) ui::Raise(form_->onClick);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!form_) return;
  // Moves over the content reach here in this widget's coordinates.
  const QPoint p = FormUnitsAt(*form_, *content_, event->position().toPoint() - content_->pos());
  ui::Raise(form_->onMouseMove, p.x(), p.y());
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

void WindowWidget::releaseWhenHidden() { QTimer::singleShot(0, this, &WindowWidget::releaseNow); }

void WindowWidget::releaseNow() {
  if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
  // A dialog of the window's own (the print dialog) still stands on it.
  for (const QWidget* child : findChildren<QWidget*>())
    if (child->isWindow() && child->isVisible()) return;
  // A GL child (a web view's surface under GL) makes the window's surface GL; it
  // lets go of it first, as when moving windows. Software children are not told: a
  // software web view would drop its frame and not get it back.
  glChildren_ = windowHandle() && windowHandle()->surfaceType() != QSurface::RasterSurface;
  if (glChildren_) tellGlChildren(QEvent::WindowAboutToChangeInternal);
  destroy();
  released_ = true;
  TrimHeapSoon();
}

void WindowWidget::shown() {
  if (!released_) return;
  released_ = false;
  if (glChildren_) tellGlChildren(QEvent::WindowChangeInternal);
}

// Qt's own reparenting tells the children that draw with GL; plain widgets
// take no notice of these events.
void WindowWidget::tellGlChildren(QEvent::Type type) {
  for (QWidget* child : findChildren<QWidget*>()) {
    QEvent event(type);
    QCoreApplication::sendEvent(child, &event);
  }
}

QPoint FormUnitsAt(const ui::Window& form, const QWidget& widget, QPoint local) {
  const auto* window = dynamic_cast<const WindowWidget*>(widget.window());
  const QPoint design = UnscaledPoint(local, window ? window->designScale() : 1.0);
  return {form.toScale(design.x()), form.toScale(design.y())};
}

}  // namespace quenlory::qt
