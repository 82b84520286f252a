// Pictures and picture boxes: a JPEG named by a Windows path, drawn at its
// own size or stretched over the control; picture boxes also hold controls,
// clipped to their rectangle.
#include <optional>

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "platform/api/file_system.h"
#include "platform/qt/qt_click.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"
#include "platform/qt/qt_label_drag.h"

namespace quenlory::qt {
namespace {

// A missing or unreadable picture draws nothing. Qt's reader refuses images
// that would take more than its allocation limit.
QImage LoadPicture(platform::FileSystem& files, const std::string& path) {
  if (path.empty()) return {};
  const auto host = files.hostPath(path);
  if (!host) return {};
  QImageReader reader(QString::fromStdString(*host));
  return reader.read();
}

// A picture takes drops (DragWidget); a picture box's widget is never bound.
class PictureWidget final : public QWidget, public DragWidget {
 public:
  // A picture's clicks and moves are its own, not the window's.
  explicit PictureWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoMousePropagation); }
  void bind(ui::Picture* picture) { picture_ = picture; }
  void forget() { picture_ = nullptr; }
  ui::Control* dragControl() const override { return picture_; }

  void setImage(QImage image) {
    image_ = std::move(image);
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
      if (stretch_)
        painter.drawImage(rect(), image_);
      else
        painter.drawImage(QPoint(0, 0), image_);
    }
    if (bordered_) {
      painter.setPen(QPen(Qt::black, 1));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  void mousePressEvent(QMouseEvent* event) override { click_.press(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (click_.release(*event, *this) && picture_) ui::Raise(picture_->onClick);
  }

 private:
  ui::Picture* picture_ = nullptr;
  QImage image_;
  bool stretch_ = false;
  bool bordered_ = false;
  ClickTracker click_;
  std::optional<QColor> back_;
};

class PicturePeer final : public WidgetPeer<PictureWidget> {
 public:
  PicturePeer(ui::Picture& picture, ControlHost& host) : WidgetPeer(picture, host), picture_(picture) {
    widget_->bind(&picture);
    loadImage();
    applyLook();
    place();
  }

 private:
  void apply(ui::Prop p) override {
    if (p == ui::Prop::Picture) loadImage();
    if (p == ui::Prop::Stretch || p == ui::Prop::BorderStyle) applyLook();
  }
  void loadImage() { widget_->setImage(LoadPicture(host_.fileSystem(), picture_.picture.get())); }
  void applyLook() {
    widget_->setLook(picture_.stretch.get(), picture_.borderStyle.get() == ui::BorderStyle::FixedSingle,
                     std::nullopt);
  }

  ui::Picture& picture_;
};

class PictureBoxPeer final : public WidgetPeer<PictureWidget>, public ContainerPeer {
 public:
  PictureBoxPeer(ui::PictureBox& box, ControlHost& host) : WidgetPeer(box, host), box_(box) {
    loadImage();
    applyLook();
    place();
  }
  QWidget* containerWidget() const override { return widget(); }

 private:
  void apply(ui::Prop p) override {
    if (p == ui::Prop::Picture) loadImage();
    if (p == ui::Prop::BackColor || p == ui::Prop::BorderStyle) applyLook();
  }
  void loadImage() { widget_->setImage(LoadPicture(host_.fileSystem(), box_.picture.get())); }
  void applyLook() {
    widget_->setLook(false, box_.borderStyle.get() == ui::BorderStyle::FixedSingle, ToQColor(box_.backColor.get()));
  }

  ui::PictureBox& box_;
};

}  // namespace

std::unique_ptr<ui::ControlPeer> MakePicturePeer(ui::Picture& picture, ControlHost& host) {
  return std::make_unique<PicturePeer>(picture, host);
}

std::unique_ptr<ui::ControlPeer> MakePictureBoxPeer(ui::PictureBox& box, ControlHost& host) {
  return std::make_unique<PictureBoxPeer>(box, host);
}

}  // namespace quenlory::qt
