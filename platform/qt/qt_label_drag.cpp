/*
 * Carries one label drag from press to drop. The constructor puts a rubber band over the label,
 * moveTo shifts it and tells the targets of enter, over and leave, and dropAt or cancel ends it.
 * DropTargetAt picks the widget under the pointer, and SpotOf turns that widget into the window,
 * control and position the raised events need. The label, outline and current target are held by
 * QPointer, since handlers run between the steps and may destroy them.
 */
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
  // Climbs from the innermost child to the first widget that takes drops, so a control that
  // refuses them passes the drop to what holds it. With no child at the point, the search starts
  // at the window itself.
  for (QWidget* w = hit ? hit : &top; w != nullptr; w = w->parentWidget()) {
    if (auto* c = dynamic_cast<DragWidget*>(w); c && c->dragControl() && ui::TakesDrops(c->dragControl()->kind()))
      return w;
    if (auto* window = dynamic_cast<WindowWidget*>(w); window && window->form()) return window;
    if (w->isWindow()) return nullptr;
  }
  return nullptr;
}

LabelDrag::LabelDrag(LabelWidget& source, QPoint pressGlobal) : source_(&source), pressGlobal_(pressGlobal) {
  QWidget* top = source.window();
  // In the top window's coordinates, because the outline is its child and not the label's.
  startOutline_ = QRect(source.mapTo(top, QPoint(0, 0)), source.size());
  outline_ = new QRubberBand(QRubberBand::Rectangle, top);
  // The outline must never be what the pointer is over.
  outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
  outline_->setGeometry(startOutline_);
  outline_->show();
}

LabelDrag::~LabelDrag() {
  // Deleted later by the event loop, which is why dropAt and cancel hide it first.
  if (outline_) outline_->deleteLater();
}

void LabelDrag::moveTo(QPoint global) {
  // Counted from the press, not from the last move, so no error builds up: pressed at (500, 300)
  // and now at (520, 310), the outline stands 20 right and 10 down of its start.
  if (outline_) outline_->setGeometry(startOutline_.translated(global - pressGlobal_));
  if (!source_) return;
  QWidget* now = DropTargetAt(*source_->window(), global);
  if (now != target_.data()) {
    QWidget* before = target_.data();
    // Stored before either event is raised. The old target hears Leave before the new one hears
    // Enter; one destroyed meanwhile reads as null here and hears nothing.
    target_ = now;
    if (before) dragOver(before, global, static_cast<int>(ui::DragState::Leave));
    if (now) dragOver(now, global, static_cast<int>(ui::DragState::Enter));
  } else if (now) {
    dragOver(now, global, static_cast<int>(ui::DragState::Over));
  }
}

namespace {

// What a drop target widget stands for: a control of a window, or (control
// null) the window's background.
struct Spot {
  ui::Window* window = nullptr;
  ui::Control* control = nullptr;
  int x = 0, y = 0;  // the window's scale units
};

Spot SpotOf(QWidget* target, QPoint global) {
  Spot spot;
  // The window's background counts from its design's top left.
  QWidget* measured = target;
  if (auto* c = dynamic_cast<DragWidget*>(target); c && c->dragControl()) {
    spot.control = c->dragControl();
    spot.window = &spot.control->window();
  } else if (auto* window = dynamic_cast<WindowWidget*>(target)) {
    spot.window = window->form();
    measured = window->content();
  }
  if (spot.window == nullptr) return spot;
  const QPoint p = FormUnitsAt(*spot.window, *measured, measured->mapFromGlobal(global));
  spot.x = p.x();
  spot.y = p.y();
  return spot;
}

}  // namespace

void LabelDrag::dragOver(QWidget* target, QPoint global, int state) {
  if (!source_ || !source_->label()) return;
  const Spot spot = SpotOf(target, global);
  // A null target also ends here, as both casts in SpotOf then fail and leave the window null.
  if (spot.window == nullptr) return;
  ui::RaiseDragOver(*spot.window, spot.control, *source_->label(), spot.x, spot.y, static_cast<ui::DragState>(state));
}

void LabelDrag::dropAt(QPoint global) {
  if (outline_) outline_->hide();
  if (!source_ || !source_->label()) return;
  // Looks the target up again at the release point instead of using the last move's; the target
  // gets the drop with no Leave before it.
  const Spot spot = SpotOf(DropTargetAt(*source_->window(), global), global);
  if (spot.window == nullptr) return;
  ui::RaiseDragDrop(*spot.window, spot.control, *source_->label(), spot.x, spot.y);
}

void LabelDrag::cancel() {
  if (outline_) outline_->hide();
}

}  // namespace quenlory::qt
