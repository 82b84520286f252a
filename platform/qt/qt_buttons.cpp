// Check boxes and command buttons. A user's click on a check box flips its
// value first, then raises the click.
#include <QCheckBox>
#include <QPalette>
#include <QPushButton>

#include "platform/qt/caption_text.h"
#include "platform/qt/qt_bound_widget.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_fonts.h"

namespace quenlory::qt {
namespace {

class CheckBoxWidget final : public BoundWidget<QCheckBox, ui::CheckBox> {
 public:
  explicit CheckBoxWidget(QWidget* parent) : BoundWidget(parent) {
    // The clicked signal comes from pressing the box, not from setChecked, so a value written by
    // the program moves the tick without raising a click.
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
      if (!control_) return;
      ui::CheckBox& box = *control_;
      box.value = checked ? 1 : 0;
      // Must stay last: the handler may unload the control, after which box may refer to nothing.
      ui::Raise(box.onClick);
    });
  }
};

class CheckBoxPeer final : public WidgetPeer<CheckBoxWidget> {
 public:
  CheckBoxPeer(ui::CheckBox& box, ControlHost& host) : WidgetPeer(box, host), box_(box) {
    widget_->bind(&box);
    // Brings the new widget up to what the control already holds; later writes reach apply one at
    // a time through propertyWritten.
    for (ui::Prop p : {ui::Prop::Caption, ui::Prop::Value, ui::Prop::BackColor}) apply(p);
    applyScale();
    place();
  }

 private:
  // Also run by rescale() when the scale changes. The system font is 11 pixels at scale 1 (8.25
  // points at 96 dpi); at 1.5, the 16.5 is rounded down to 16.
  void applyScale() override { widget_->setFont(SystemFont(host_.designScale())); }
  void apply(ui::Prop p) override {
    switch (p) {
      case ui::Prop::Caption: widget_->setText(CaptionToQString(box_.caption.get(), "")); break;
      // Any value but 0 shows a tick, so 2 looks the same as 1; a user's click writes only 0 or 1.
      case ui::Prop::Value: widget_->setChecked(box_.value.get() != 0); break;
      case ui::Prop::BackColor: {
        // Buttons fill their background from the Button role, not Window.
        QPalette palette = widget_->palette();
        palette.setColor(widget_->backgroundRole(), ToQColor(box_.backColor.get()));
        widget_->setPalette(palette);
        widget_->setAutoFillBackground(true);
        break;
      }
      default: break;
    }
  }

  ui::CheckBox& box_;
};

class CommandButtonWidget final : public BoundWidget<QPushButton, ui::CommandButton> {
 public:
  explicit CommandButtonWidget(QWidget* parent) : BoundWidget(parent) {
    connect(this, &QPushButton::clicked, this, [this] {
      if (control_) ui::Raise(control_->onClick);
    });
  }
};

class CommandButtonPeer final : public WidgetPeer<CommandButtonWidget> {
 public:
  CommandButtonPeer(ui::CommandButton& button, ControlHost& host) : WidgetPeer(button, host), button_(button) {
    widget_->bind(&button);
    apply(ui::Prop::Caption);
    applyScale();
    place();
  }

 private:
  void applyScale() override { widget_->setFont(SystemFont(host_.designScale())); }
  void apply(ui::Prop p) override {
    // Placement writes were already dealt with in propertyWritten; other properties, the back
    // colour among them, leave a command button as it is.
    if (p == ui::Prop::Caption) widget_->setText(CaptionToQString(button_.caption.get(), ""));
  }

  ui::CommandButton& button_;
};

}  // namespace

// The caller owns the peer, which keeps references to box and host, so both must outlive its use.
std::unique_ptr<ui::ControlPeer> MakeCheckBoxPeer(ui::CheckBox& box, ControlHost& host) {
  return std::make_unique<CheckBoxPeer>(box, host);
}

std::unique_ptr<ui::ControlPeer> MakeCommandButtonPeer(ui::CommandButton& button, ControlHost& host) {
  return std::make_unique<CommandButtonPeer>(button, host);
}

}  // namespace quenlory::qt
