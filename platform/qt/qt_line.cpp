// The line peer: a widget just large enough for the line, which the mouse
// passes through.
#include <algorithm>

#include <QPainter>

#include "platform/api/ui/window.h"
#include "platform/qt/design_scale.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"

namespace quenlory::qt {
namespace {

// Draws one line between two points given in its own coordinates; the peer sizes the widget around
// them.
class LineWidget final : public QWidget {
 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  void forget() {}
  void setLine(QPoint from, QPoint to, QColor colour, int width) {
    from_ = from;
    to_ = to;
    colour_ = colour;
    width_ = width;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // A flat cap stops the stroke at the end points, where a square one would run half a pen width
    // past them.
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
  }

 private:
  QPoint from_, to_;
  QColor colour_;
  int width_ = 1;
};

class LinePeer final : public WidgetPeer<LineWidget> {
 public:
  // The call runs this class's own place, which sets position, look and visibility together, so
  // nothing else is needed to set up the widget.
  LinePeer(ui::Line& line, ControlHost& host) : WidgetPeer(line, host), line_(line) { place(); }

 private:
  void apply(ui::Prop p) override {
    if (p == ui::Prop::X1 || p == ui::Prop::Y1 || p == ui::Prop::X2 || p == ui::Prop::Y2 || p == ui::Prop::ForeColor ||
        p == ui::Prop::BorderWidth)
      place();
  }
  // A line is placed by its end points, not by left, top, width and height.
  void place() override {
    const ui::Window& w = line_.window();
    const double scale = host_.designScale();
    // Each end point goes from the window's units to pixels and then to the design scale.
    const QPoint a(Scaled(w.toPixels(line_.x1.get()), scale), Scaled(w.toPixels(line_.y1.get()), scale));
    const QPoint b(Scaled(w.toPixels(line_.x2.get()), scale), Scaled(w.toPixels(line_.y2.get()), scale));
    // A width that scales down to 0 still gives a visible line of one pixel.
    const int pen = std::max(1, Scaled(line_.borderWidth.get(), scale));
    // The margin of one pen width keeps thick strokes from being cut off at the widget's edge.
    // From (20, 50) to (100, 50) with pen 2, the box runs from (18, 48) to (102, 52).
    const QRect box = QRect(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    widget_->setGeometry(box);
    // Moves the ends into the widget's coordinates: in that example (2, 2) and (82, 2).
    widget_->setLine(a - box.topLeft(), b - box.topLeft(), ToQColor(line_.borderColor.get()), pen);
    widget_->setVisible(line_.visible.get());
  }

  ui::Line& line_;
};

}  // namespace

std::unique_ptr<ui::ControlPeer> MakeLinePeer(ui::Line& line, ControlHost& host) {
  return std::make_unique<LinePeer>(line, host);
}

}  // namespace quenlory::qt
