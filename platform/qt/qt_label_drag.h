// Dragging a label (automatic drag mode, or a manual label's Drag): its outline
// follows the pointer, the label, picture or window background under it hears
// drag-over and, on release, the drop. Runs on the source label's own mouse
// events (Qt keeps sending them to the pressed widget), not a system drag.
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

// The widget of window `top` that takes a drop at a global point: a label's or
// picture's (ui::TakesDrops) or the window's; else nullptr. Drops stay in the
// source's window (the board using them is modal).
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
