// Dragging a label, as the forms' automatic drag mode does it and as a
// manual-mode label's Drag begins it: the label's outline follows the
// pointer, the label or picture under the pointer (or the window's
// background) hears drag-over (enter, over, leave) and, where the button is
// let go, the drop. The drag stays inside the program, so it runs on the
// source label's own mouse events (Qt keeps sending them to the pressed
// widget) rather than on a system drag and drop.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRubberBand>
#include <QWidget>

namespace quenlory::ui {
class Control;
}

namespace quenlory::qt {

class LabelWidget;

// A widget that stands for a control a drag knows: the labels and the
// pictures. Null once the control is gone.
class DragWidget {
 public:
  virtual ui::Control* dragControl() const = 0;

 protected:
  ~DragWidget() = default;
};

// The widget of the window `top` that takes a drop at a global point: a
// label's or picture's (ui::TakesDrops) or the window's; nullptr over
// anything else. Drags stay inside the source's
// window (the board that uses them is modal), so other windows, the
// program's or anyone else's, never take a drop.
QWidget* DropTargetAt(QWidget& top, QPoint global);

class LabelDrag {
 public:
  LabelDrag(LabelWidget& source, QPoint pressGlobal);
  LabelDrag(const LabelDrag&) = delete;
  LabelDrag& operator=(const LabelDrag&) = delete;
  ~LabelDrag();

  void moveTo(QPoint global);
  void dropAt(QPoint global);
  void cancel();

 private:
  void dragOver(QWidget* target, QPoint global, int state);

  QPointer<LabelWidget> source_;
  QPoint pressGlobal_;
  QRect startOutline_;  // in the outline's parent
  QPointer<QRubberBand> outline_;
  QPointer<QWidget> target_;
};

}  // namespace quenlory::qt
