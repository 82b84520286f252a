// The top-level widget of a window: its client area, and the source of the
// window's own events (click, mouse move, losing the focus, the user's close).
#pragma once

#include <functional>

#include <QWidget>

#include "platform/api/ui/window.h"
#include "platform/qt/qt_click.h"

namespace quenlory::qt {

class WindowWidget final : public QWidget {
 public:
  WindowWidget();
  void bind(ui::Window* form) { form_ = form; }
  void forget() { form_ = nullptr; onUserClose = nullptr; }
  ui::Window* form() const { return form_; }

  // The user closed the window from its frame.
  std::function<void()> onUserClose;

  // A hidden window gives back its native window and with it the backing
  // store and the GL surfaces of its web views; shown again, it makes them
  // anew. Queued, so that a window hidden and shown again in one handler
  // keeps them.
  void releaseWhenHidden();
  // Called after show(): the GL children take up the new native window.
  void shown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ui::Window* form_ = nullptr;
  ClickTracker click_;
  bool wasActive_ = false;
  bool released_ = false;  // the native window was given back since the last showing
  bool glChildren_ = false;  // and its children were told, as GL ones

  void releaseNow();
  void tellGlChildren(QEvent::Type type);
};

}  // namespace quenlory::qt
