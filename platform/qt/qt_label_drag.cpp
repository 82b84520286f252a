#include "platform/qt/qt_label_drag.h"


#include "platform/api/ui/controls.h"
#include "platform/api/ui/window.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_label_widget.h"
#include "platform/qt/qt_window_widget.h"

namespace quenlory::qt {

QWidget* DropTargetAt(QWidget& top, QPoint global) {
  const QPoint local = top.mapFromGlobal(global);
  if (!top.rect().contains(local)) return nullptr;
  QWidget* hit = top.childAt(local);
  for (QWidget* w = hit ? hit : &top; w != nullptr; w = w->parentWidget()) {
    if (auto* label = dynamic_cast<LabelWidget*>(w); label && label->label()) return label;
    if (auto* window = dynamic_cast<WindowWidget*>(w); window && window->form()) return window;
    if (w->isWindow()) return nullptr;
  }
  return nullptr;
}

LabelDrag::LabelDrag(LabelWidget& source, QPoint pressGlobal) : source_(&source), pressGlobal_(pressGlobal) {
  QWidget* top = source.window();
  startOutline_ = QRect(source.mapTo(top, QPoint(0, 0)), source.size());
  outline_ = new QRubberBand(QRubberBand::Rectangle, top);
  // The outline must never be what the pointer is over.
  outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
  outline_->setGeometry(startOutline_);
  outline_->show();
}

LabelDrag::~LabelDrag() {
  if (outline_) outline_->deleteLater();
}

void LabelDrag::moveTo(QPoint global) {
  if (outline_) outline_->setGeometry(startOutline_.translated(global - pressGlobal_));
  if (!source_) return;
  QWidget* now = DropTargetAt(*source_->window(), global);
  if (now != target_.data()) {
    QWidget* before = target_.data();
    target_ = now;
    if (before) dragOver(before, global, static_cast<int>(ui::DragState::Leave));
    if (now) dragOver(now, global, static_cast<int>(ui::DragState::Enter));
  } else if (now) {
    dragOver(now, global, static_cast<int>(ui::DragState::Over));
  }
}

void LabelDrag::dragOver(QWidget* target, QPoint global, int state) {
  // The window's background has no drag-over event; only labels do.
  auto* label = dynamic_cast<LabelWidget*>(target);
  if (!label || !source_ || !label->label() || !source_->label()) return;
  ui::Label& over = *label->label();
  const QPoint p = label->mapFromGlobal(global);
  const ui::Window& w = over.window();
  RaiseFromPeer(over.onDragOver, static_cast<ui::Control&>(*source_->label()), w.toScale(p.x()), w.toScale(p.y()),
                static_cast<ui::DragState>(state));
}

void LabelDrag::dropAt(QPoint global) {
  if (outline_) outline_->hide();
  if (!source_ || !source_->label()) return;
  ui::Control& source = *source_->label();
  QWidget* target = DropTargetAt(*source_->window(), global);
  if (auto* label = dynamic_cast<LabelWidget*>(target)) {
    ui::Label& on = *label->label();
    const QPoint p = label->mapFromGlobal(global);
    RaiseFromPeer(on.onDragDrop, source, on.window().toScale(p.x()), on.window().toScale(p.y()));
  } else if (auto* window = dynamic_cast<WindowWidget*>(target)) {
    ui::Window& on = *window->form();
    const QPoint p = window->mapFromGlobal(global);
    RaiseFromPeer(on.onDragDrop, source, on.toScale(p.x()), on.toScale(p.y()));
  }
}

}  // namespace quenlory::qt
