// The top-level widget of a window: its client area, and the source of the
// window's own events (click, mouse move, losing the focus, the user's close).
// The controls live on an inner widget of the size the form was designed
// for; the window never gets smaller than that, and a larger window (the
// window manager's maximising or a learner's resize) shows it centred
// between black bars, so no part of the design is ever cut off.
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

  // Where the form's controls are placed.
  QWidget* content() const { return content_; }
  // The size the form was designed for: the content's size, and the least
  // the window may be.
  void setDesignSize(QSize size);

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
  void resizeEvent(QResizeEvent* event) override;

 private:
  ui::Window* form_ = nullptr;
  QWidget* content_;
  ClickTracker click_;
  bool wasActive_ = false;
  bool released_ = false;  // the native window was given back since the last showing
  bool glChildren_ = false;  // and its children were told, as GL ones

  void centreContent();
  void releaseNow();
  void tellGlChildren(QEvent::Type type);
};

}  // namespace quenlory::qt
