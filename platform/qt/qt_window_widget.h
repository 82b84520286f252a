// A window's top-level widget: its client area and the source of its own events
// (click, move, focus loss, close). The controls live on an inner design widget
// at the design scale, centred between black bars so nothing is cut off.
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
  void forget() {
    form_ = nullptr;
    onUserClose = nullptr;
    onDesignScaleChanged = nullptr;
  }
  ui::Window* form() const { return form_; }

  // Where the form's controls are placed.
  QWidget* content() const { return content_; }
  // The size the form was designed for; the window may be made as small as
  // a quarter of it. Takes effect at the next fitDesign.
  void setDesignSize(QSize size);
  // Fits the design to the window: on each resize, and by the owner after sizing a
  // hidden window (which hears of its size only when shown).
  void fitDesign();
  QSize designSize() const { return design_; }
  // How large the design is drawn: the content is the design times this.
  double designScale() const { return scale_; }
  // The design scale changed: the controls are to be placed and drawn anew.
  std::function<void()> onDesignScaleChanged;

  // The user closed the window from its frame.
  std::function<void()> onUserClose;

  // Gives back the native window (backing store, GL surfaces) while hidden; queued,
  // so a window hidden and shown again in one handler keeps them.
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
  QSize design_;
  double scale_ = 1.0;
  ClickTracker click_;
  bool wasActive_ = false;
  bool released_ = false;    // the native window was given back since the last showing
  bool glChildren_ = false;  // and its children were told, as GL ones

  void releaseNow();
  void tellGlChildren(QEvent::Type type);
};

// A point of `widget` in the form's scale units, through design pixels.
QPoint FormUnitsAt(const ui::Window& form, const QWidget& widget, QPoint local);

}  // namespace quenlory::qt
