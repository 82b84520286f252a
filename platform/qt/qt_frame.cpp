// The frame peer: a container with a back colour and, when bordered, an
// etched box with the caption at its top.
#include <QPainter>

#include "platform/qt/caption_text.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_fonts.h"

namespace quenlory::qt {
namespace {

// Paints the whole look itself from three stored values; the peer replaces all three together
// through setLook, so a repaint finds a matching set.
class FrameWidget final : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent) : QWidget(parent) {
    // A frame's clicks and moves are its own, not the window's.
    setAttribute(Qt::WA_NoMousePropagation);
  }
  void forget() {}
  void setLook(QColor back, bool bordered, QString caption) {
    back_ = back;
    bordered_ = bordered;
    caption_ = std::move(caption);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!bordered_) return;
    // The box starts half a text line down, so its top edge runs through the middle of the
    // caption: a font 13 pixels high gives 6.
    const int top = fontMetrics().height() / 2;
    const QRect box = rect().adjusted(0, top, -1, -1);
    painter.setPen(QColor(128, 128, 128));
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // hence the extra -1. In a widget of 100 by 50 with top 6, grey covers x 0 to 98 and y 6 to
    // 48; white, one pixel further right and down, ends exactly at 99 and 49.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption_.isEmpty()) return;
    const QRect text(8, 0, fontMetrics().horizontalAdvance(caption_) + 4, fontMetrics().height());
    // Wipes the box's top edge behind the caption, so it must come after the box and before the
    // text. The 4 spare pixels leave 2 on each side of the centred words.
    painter.fillRect(text, back_);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignCenter, caption_);
  }

 private:
  QColor back_;
  bool bordered_ = true;
  QString caption_;
};

class FramePeer final : public WidgetPeer<FrameWidget>, public ContainerPeer {
 public:
  FramePeer(ui::Frame& frame, ControlHost& host) : WidgetPeer(frame, host), frame_(frame) {
    applyLook();
    applyScale();
    place();
  }
  QWidget* containerWidget() const override { return widget(); }

 private:
  // paintEvent measures with the widget's font, so a new scale also moves the box's top edge and
  // resizes the caption's gap.
  void applyScale() override { widget_->setFont(SystemFont(host_.designScale())); }
  void apply(ui::Prop p) override {
    if (p == ui::Prop::BackColor || p == ui::Prop::BorderStyle || p == ui::Prop::Caption) applyLook();
  }
  void applyLook() {
    widget_->setLook(ToQColor(frame_.backColor.get()), frame_.borderStyle.get() == ui::BorderStyle::FixedSingle,
                     CaptionToQString(frame_.caption.get(), ""));
  }

  // Read afresh at each applyLook, so the frame must outlive any such call.
  ui::Frame& frame_;
};

}  // namespace

std::unique_ptr<ui::ControlPeer> MakeFramePeer(ui::Frame& frame, ControlHost& host) {
  return std::make_unique<FramePeer>(frame, host);
}

}  // namespace quenlory::qt
