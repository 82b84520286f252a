// What every control peer with a widget does: make it in its container, keep it
// placed, repaint and focus on request, and delete it later, as a handler may
// unload the control whose event is running (ui::Raise calls a copy).
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/api/ui/controls.h"
#include "platform/qt/control_host.h"
#include "platform/qt/drawing_hold.h"
#include "platform/qt/placement.h"

namespace quenlory::qt {

// A peer whose widget holds child controls (frames, picture boxes).
class ContainerPeer {
 public:
  virtual QWidget* containerWidget() const = 0;

 protected:
  ~ContainerPeer() = default;
};

// W is the widget class; it is made as W(parent) and its control pointer is
// cleared (W::forget) when the peer goes.
template <class W, class Base = ui::ControlPeer>
class WidgetPeer : public Base, public ScaledPeer {
 public:
  WidgetPeer(ui::Control& control, ControlHost& host)
      : control_(control), host_(host), widget_(new W(host.parentWidgetFor(control))) {
    // "lblLesson(3)": for tests and for anyone inspecting the widget tree.
    widget_->setObjectName(QString::fromStdString(control.displayName()));
  }
  WidgetPeer(const WidgetPeer&) = delete;
  WidgetPeer& operator=(const WidgetPeer&) = delete;
  ~WidgetPeer() override {
    if (!widget_) return;
    widget_->forget();
    widget_->hide();
    widget_->deleteLater();
  }

  void propertyWritten(ui::Prop p) override {
    if (!widget_) return;
    if (IsPlacement(p)) place();
    apply(p);
  }
  void refreshNow() override { RepaintNow(widget_); }
  void setFocus() override {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
  }
  void bringToFront() override {
    if (widget_) widget_->raise();
  }
  void rescale() override {
    if (!widget_) return;
    place();
    applyScale();
  }

  W* widget() const { return widget_.data(); }

 protected:
  // Places the widget; derived constructors call it once they have applied
  // their own properties.
  virtual void place() { host_.placeWidget(control_, *widget_); }
  // The derived peer's part of a property write.
  virtual void apply(ui::Prop) {}
  // What the derived peer draws at the window's design scale besides the
  // widget's place (its font, its picture).
  virtual void applyScale() {}

  ui::Control& control_;
  ControlHost& host_;
  QPointer<W> widget_;
};

}  // namespace quenlory::qt
