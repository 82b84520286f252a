// The label peer: every label property the forms use, applied to the widget.
#include <QPalette>

#include "platform/qt/caption_text.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_label_widget.h"

namespace quenlory::qt {
namespace {

// An alignment value outside the three named ones falls to left. Centre needs no AlignAbsolute, as
// it has no side to mirror.
Qt::Alignment ToQtAlignment(ui::Alignment a) {
  // Absolute: an Arabic caption must not turn "left" into "right".
  const Qt::Alignment vertical = Qt::AlignTop;
  switch (a) {
    case ui::Alignment::Right: return Qt::AlignRight | Qt::AlignAbsolute | vertical;
    case ui::Alignment::Center: return Qt::AlignHCenter | vertical;
    case ui::Alignment::Left:
    default: return Qt::AlignLeft | Qt::AlignAbsolute | vertical;
  }
}

class LabelPeer final : public WidgetPeer<LabelWidget> {
 public:
  LabelPeer(ui::Label& label, ControlHost& host) : WidgetPeer(label, host), label_(label) {
    // The widget's mouse handlers do nothing for a label they are not bound to, so this ties
    // clicks, moves and drags to the label.
    widget_->bind(&label);
    applyFont();
    applyText();
    applyColours();
    applyLayout();
    widget_->setToolTip(CaptionToQString(label.toolTip.get(), ""));
    place();
  }

  void drag(ui::DragAction action) override {
    // A drag request that comes when there is no widget is dropped.
    if (widget_) widget_->drag(action);
  }

 private:
  void apply(ui::Prop p) override {
    switch (p) {
      case ui::Prop::FontName:
        applyFont();
        // The caption's conversion depends on the font's name, so a new name needs the text
        // converted again; size and weight do not enter into it.
        applyText();
        break;
      case ui::Prop::FontSize:
      case ui::Prop::FontBold: applyFont(); break;
      case ui::Prop::Caption: applyText(); break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor:
      case ui::Prop::BackStyle: applyColours(); break;
      case ui::Prop::BorderStyle:
      case ui::Prop::Alignment:
      case ui::Prop::WordWrap: applyLayout(); break;
      case ui::Prop::ToolTip: widget_->setToolTip(CaptionToQString(label_.toolTip.get(), "")); break;
      default: break;
    }
  }

  void applyFont() {
    // The design scale is one of the font's inputs, which is why applyScale only has to run this
    // again.
    widget_->setFont(ToQFont(label_.fontName.get(), label_.fontSize.get(), label_.fontBold.get(), host_.designScale()));
  }
  void applyScale() override { applyFont(); }
  void applyText() { widget_->setText(CaptionToDisplayText(label_.caption.get(), label_.fontName.get())); }
  void applyColours() {
    // Starts from the widget's present palette so that the other roles keep their colours.
    // WindowText colours the caption; Window is the fill behind it.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(label_.foreColor.get()));
    palette.setColor(QPalette::Window, ToQColor(label_.backColor.get()));
    widget_->setPalette(palette);
    // A label that is not opaque still carries its back colour in the palette, but nothing paints
    // it and what lies behind shows through.
    widget_->setAutoFillBackground(label_.backStyle.get() == ui::BackStyle::Opaque);
  }
  void applyLayout() {
    // The border also sets the contents margins, so it changes the area the text is aligned and
    // wrapped in, not just the outline.
    widget_->setBordered(label_.borderStyle.get() == ui::BorderStyle::FixedSingle);
    widget_->setAlignment(ToQtAlignment(label_.alignment.get()));
    widget_->setWordWrap(label_.wordWrap.get());
  }

  ui::Label& label_;
};

}  // namespace

std::unique_ptr<ui::ControlPeer> MakeLabelPeer(ui::Label& label, ControlHost& host) {
  return std::make_unique<LabelPeer>(label, host);
}

}  // namespace quenlory::qt
