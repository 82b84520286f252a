// A window's repaint held back for a while: what changes in it meanwhile is
// drawn in one repaint when the hold ends, or at the latest when its time is
// up. Only the repaint the window would make at a later turn of the event
// loop waits: one asked for at once (RepaintNow), or one the screen asks for
// when it uncovers the window, is made as ever.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quenlory::qt {

class DrawingHold final : public QObject {
 public:
  DrawingHold();
  ~DrawingHold() override;

  // Holds `window`'s repaint for at most `limitMs`. A hold under way keeps
  // its window and its time.
  void begin(QWidget* window, int limitMs);
  void end();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<QWidget> window_;
  bool repaintWaits_ = false;
  QTimer limit_;
};

// Repaints `widget` at once, its window's repaint held or not: what the
// program asks to see now (a control's Refresh) is seen now.
void RepaintNow(QWidget* widget);

}  // namespace quenlory::qt
