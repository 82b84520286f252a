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
};

}  // namespace quenlory::qt
