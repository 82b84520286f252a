// A window's repaint held back a while, so its changes draw in one repaint when
// the hold ends or times out. Only the deferred repaint waits: RepaintNow and the
// screen's uncovering repaint happen as ever.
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
