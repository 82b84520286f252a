// Dragging a label, as the forms' automatic drag mode does it: the label's
// outline follows the pointer, the label under the pointer hears drag-over
// (enter, over, leave) and, where the button is let go, the label or the
// window background hears the drop. The drag stays inside the program, so
// it runs on the source label's own mouse events (Qt keeps sending them to
// the pressed widget) rather than on a system drag and drop.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRubberBand>
#include <QWidget>

namespace quenlory::qt {

class LabelWidget;

// The label or window widget of the window `top` that takes a drop at a
// global point; nullptr over anything else. Drags stay inside the source's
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

 private:
  void dragOver(QWidget* target, QPoint global, int state);

  QPointer<LabelWidget> source_;
  QPoint pressGlobal_;
  QRect startOutline_;  // in the outline's parent
  QPointer<QRubberBand> outline_;
  QPointer<QWidget> target_;
};

}  // namespace quenlory::qt
