// Pictures and picture boxes: a JPEG named by a Windows path, drawn at its
// own size or stretched over the control; picture boxes also hold controls,
// clipped to their rectangle.
#include <optional>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QMouseEvent>

#include "platform/api/file_system.h"
#include "platform/qt/design_scale.h"
#include "platform/qt/qt_bound_widget.h"
#include "platform/qt/qt_click.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_label_drag.h"

namespace quenlory::qt {
namespace {

// A course's pictures (a window's background, a word's picture) are JPEG
// files of a few hundred KiB; one larger than this is refused unread.
constexpr std::uint64_t kMaxPictureBytes = 16 * 1024 * 1024;

// A missing, unreadable or too large picture draws nothing. The bytes come through
// the file system (regular file, no link out, bounded), never from Qt's reader on
// a path; the reader refuses images decoding past its allocation limit.
QImage LoadPicture(platform::FileSystem& files, const std::string& path) {
  if (path.empty()) return {};
  const std::optional<std::string> bytes = files.readFile(path, kMaxPictureBytes);
  if (!bytes) return {};
  QByteArray data = QByteArray::fromStdString(*bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return reader.read();
}

// A picture takes drops (DragWidget); a picture box's widget is never bound.
class PictureWidget final : public BoundWidget<QWidget, ui::Picture>, public DragWidget {
 public:
  // A picture's clicks and moves are its own, not the window's.
  explicit PictureWidget(QWidget* parent) : BoundWidget(parent) { setAttribute(Qt::WA_NoMousePropagation); }
  ui::Control* dragControl() const override { return control_; }

  void setImage(QImage image) {
    image_ = std::move(image);
    update();
  }
  // A picture not stretched is drawn at its own size times its window's
  // design scale.
  void setScale(double scale) {
    scale_ = scale;
    update();
  }
  void setLook(bool stretch, bool bordered, std::optional<QColor> back) {
    stretch_ = stretch;
    bordered_ = bordered;
    back_ = back;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (back_) painter.fillRect(rect(), *back_);
    if (!image_.isNull()) {
      if (stretch_) {
        painter.drawImage(rect(), image_);
      } else if (scale_ == 1.0) {
        painter.drawImage(QPoint(0, 0), image_);
      } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), ScaledSize(image_.size(), scale_)), image_);
      }
    }
    if (bordered_) PaintSingleBorder(painter, rect());
  }
  void mousePressEvent(QMouseEvent* event) override { click_.press(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (click_.release(*event, *this) && control_) ui::Raise(control_->onClick);
  }

 private:
  QImage image_;
  bool stretch_ = false;
  bool bordered_ = false;
  double scale_ = 1.0;
  ClickTracker click_;
  std::optional<QColor> back_;
};

bool Bordered(ui::BorderStyle style) { return style == ui::BorderStyle::FixedSingle; }

// How each kind looks: a picture may be stretched and has no back colour; a
// picture box draws its picture at its own size over its back colour.
void ApplyLook(PictureWidget& widget, const ui::Picture& picture) {
  widget.setLook(picture.stretch.get(), Bordered(picture.borderStyle.get()), std::nullopt);
}
void ApplyLook(PictureWidget& widget, const ui::PictureBox& box) {
  widget.setLook(false, Bordered(box.borderStyle.get()), ToQColor(box.backColor.get()));
}

// What both kinds share: the image from the control's path, redrawn when the
// path or a property of the look changes.
template <class Control>
class ImagePeer : public WidgetPeer<PictureWidget> {
 public:
  ImagePeer(Control& control, ControlHost& host) : WidgetPeer(control, host), shown_(control) {
    loadImage();
    ApplyLook(*widget_, shown_);
    applyScale();
    place();
  }

 private:
  void applyScale() override { widget_->setScale(host_.designScale()); }
  void apply(ui::Prop p) override {
    if (p == ui::Prop::Picture) loadImage();
    if (p == ui::Prop::Stretch || p == ui::Prop::BackColor || p == ui::Prop::BorderStyle) ApplyLook(*widget_, shown_);
  }
  void loadImage() { widget_->setImage(LoadPicture(host_.fileSystem(), shown_.picture.get())); }

  Control& shown_;
};

// A picture raises its clicks; a picture box only holds controls.
class PicturePeer final : public ImagePeer<ui::Picture> {
 public:
  PicturePeer(ui::Picture& picture, ControlHost& host) : ImagePeer(picture, host) { widget_->bind(&picture); }
};

class PictureBoxPeer final : public ImagePeer<ui::PictureBox>, public ContainerPeer {
 public:
  using ImagePeer::ImagePeer;
  QWidget* containerWidget() const override { return widget(); }
};

}  // namespace

std::unique_ptr<ui::ControlPeer> MakePicturePeer(ui::Picture& picture, ControlHost& host) {
  return std::make_unique<PicturePeer>(picture, host);
}

std::unique_ptr<ui::ControlPeer> MakePictureBoxPeer(ui::PictureBox& box, ControlHost& host) {
  return std::make_unique<PictureBoxPeer>(box, host);
}

}  // namespace quenlory::qt
