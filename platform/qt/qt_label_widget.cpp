#include "platform/qt/qt_label_widget.h"

#include <QMouseEvent>

#include "platform/api/ui/window.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_label_drag.h"

namespace quenlory::qt {

LabelWidget::LabelWidget(QWidget* parent) : BoundWidget(parent) {
  // A caption is data, never markup.
  setTextFormat(Qt::PlainText);
  setMouseTracking(true);
}

LabelWidget::~LabelWidget() = default;

void LabelWidget::setBordered(bool bordered) {
  bordered_ = bordered;
  setContentsMargins(bordered ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
  if (!label_ || event->button() != Qt::LeftButton) return;
  if (label_->dragMode.get() == ui::DragMode::Automatic && !drag_) {
    drag_ = std::make_unique<LabelDrag>(*this, event->globalPosition().toPoint());
    return;
  }
  click_.press(*event);
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event) {
  if (drag_) {
    drag_->moveTo(event->globalPosition().toPoint());
    return;
  }
  if (!label_) return;
  const QPoint p = event->position().toPoint();
  const ui::Window& w = label_->window();
  RaiseFromPeer(label_->onMouseMove, w.toScale(p.x()), w.toScale(p.y()));
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (drag_) {
    // Ends the drag before the drop runs: the drop handler may start another.
    const std::unique_ptr<LabelDrag> drag = std::move(drag_);
    drag->dropAt(event->globalPosition().toPoint());
    return;
  }
  if (click_.release(*event, *this) && label_) RaiseFromPeer(label_->onClick);
}

void LabelWidget::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!bordered_) return;
  QPainter painter(this);
  PaintSingleBorder(painter, rect());
}

}  // namespace quenlory::qt
