/*
 * Turns Qt mouse events into the label's own events or into a drag, and paints the caption. A
 * press either starts a drag at once (automatic mode) or raises MouseDown, whose handler may call
 * drag. While drag_ is set, moves and the left release go to it instead of raising MouseMove and
 * Click. Handlers may start another drag or destroy the widget, so state is settled before they
 * run or checked after.
 */
#include "platform/qt/qt_label_widget.h"

#include <optional>
#include <utility>

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>

#include "platform/api/ui/window.h"
#include "platform/qt/label_ink.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_label_drag.h"
#include "platform/qt/qt_window_widget.h"

namespace quenlory::qt {

LabelWidget::LabelWidget(QWidget* parent) : BoundWidget(parent) {
  // A caption is data, never markup.
  setTextFormat(Qt::PlainText);
  // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss plain
  // hovering.
  setMouseTracking(true);
}

LabelWidget::~LabelWidget() = default;

void LabelWidget::setBordered(bool bordered) {
  bordered_ = bordered;
  // Keeps the text clear of the border: a bordered label of 100 by 20 leaves 98 by 18 for its
  // caption.
  setContentsMargins(bordered ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

namespace {

std::optional<ui::MouseButton> ToMouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return ui::MouseButton::Left;
    case Qt::RightButton: return ui::MouseButton::Right;
    case Qt::MiddleButton: return ui::MouseButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

void LabelWidget::beginDrag(QPoint global) {
  // A second begin during a drag changes nothing; the first keeps its press point.
  if (!drag_) drag_ = std::make_unique<LabelDrag>(*this, global);
}

void LabelWidget::drag(ui::DragAction action) {
  switch (action) {
    case ui::DragAction::Begin: beginDrag(pressing_ ? pressGlobal_ : QCursor::pos()); return;
    case ui::DragAction::End:
      if (drag_) {
        // Taken out of the member first, so that a drop handler finds no drag running and may
        // begin a new one.
        const std::unique_ptr<LabelDrag> drag = std::move(drag_);
        drag->dropAt(QCursor::pos());
      }
      return;
    case ui::DragAction::Cancel:
      if (drag_) std::exchange(drag_, nullptr)->cancel();
      return;
  }
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
  // While a drag runs, pressing another button is ignored.
  if (!control_ || drag_) return;
  const QPoint global = event->globalPosition().toPoint();
  if (control_->dragMode.get() == ui::DragMode::Automatic) {
    if (event->button() == Qt::LeftButton) beginDrag(global);
    // In automatic mode no button raises MouseDown, and no click is tracked.
    return;
  }
  if (event->button() == Qt::LeftButton) click_.press(*event);
  const std::optional<ui::MouseButton> button = ToMouseButton(event->button());
  if (!button) return;
  // The handler may begin a drag (at the press, not where the pointer is
  // by now) or unload the label.
  pressGlobal_ = global;
  const QPoint p = FormUnitsAt(control_->window(), *this, event->position().toPoint());
  const QPointer<LabelWidget> self(this);
  pressing_ = true;
  ui::Raise(control_->onMouseDown, *button, p.x(), p.y());
  // If the handler destroyed the widget, self is null and the member must not be touched.
  if (self) pressing_ = false;
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event) {
  if (drag_) {
    drag_->moveTo(event->globalPosition().toPoint());
    return;
  }
  if (!control_) return;
  const QPoint p = FormUnitsAt(control_->window(), *this, event->position().toPoint());
  ui::Raise(control_->onMouseMove, p.x(), p.y());
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Other buttons neither click nor end a drag.
  if (event->button() != Qt::LeftButton) return;
  if (drag_) {
    // Ends the drag before the drop runs: the drop handler may start another.
    const std::unique_ptr<LabelDrag> drag = std::move(drag_);
    drag->dropAt(event->globalPosition().toPoint());
    return;
  }
  if (click_.release(*event, *this) && control_) ui::Raise(control_->onClick);
}

void LabelWidget::paintEvent(QPaintEvent*) {
  // As QLabel draws plain text, moved up or down where the glyphs would
  // otherwise leave the label (a mark over a letter, the dots under a ya).
  QPainter painter(this);
  const QRect area = contentsRect();
  const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  const InkKey key{text(), font().key(), area.size(), flags};
  // The shift is worked out again only when the text, font, area or flags differ from the last
  // paint; other repaints reuse it.
  if (!(key == inkKey_)) {
    inkKey_ = key;
    inkShift_ = InkFitShift(key.text, font(), area.size(), flags);
  }
  // TextDontClip lets glyphs that reach past the text area, as after a shift, still be drawn.
  style()->drawItemText(&painter, area.translated(0, inkShift_), flags | Qt::TextDontClip, palette(), isEnabled(),
                        text(), foregroundRole());
  if (bordered_) PaintSingleBorder(painter, rect());
}

}  // namespace quenlory::qt
