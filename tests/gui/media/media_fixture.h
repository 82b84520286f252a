// A window on the fake toolkit whose browser, movie and sound controls get
// the real Qt peers, held by a stand-in host: one shown QWidget as every
// control's parent, positions taken as pixels. Drive C is a fresh folder
// holding a copy of tests/gui/data under "C:\media".
#pragma once

#include <map>
#include <memory>
#include <string>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "platform/fake/fake_toolkit.h"
#include "platform/posix/posix_file_system.h"
#include "platform/qt/control_host.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {

class StandInHost final : public qt::ControlHost {
 public:
  StandInHost(QWidget& root, platform::FileSystem& files) : root_(root), files_(files) {}

  QWidget* parentWidgetFor(const ui::Control&) override { return &root_; }
  void placeWidget(const ui::Control& control, QWidget& widget) override;
  double designScale() const override { return 1.0; }
  platform::FileSystem& fileSystem() override { return files_; }

  // The widget a control's peer placed last.
  QWidget* widgetOf(const ui::Control& control) const;

 private:
  QWidget& root_;
  platform::FileSystem& files_;
  std::map<const ui::Control*, QWidget*> widgets_;
};

class MediaTest : public ::testing::Test {
 protected:
  MediaTest();
  ~MediaTest() override;

  // Adds a control to the form and gives it its real peer.
  ui::Browser& addBrowser(const std::string& name, int left, int top, int width, int height);
  ui::Movie& addMovie(const std::string& name, int left, int top, int width, int height);
  ui::SoundPlayer& addSound(const std::string& name);

  template <class T>
  T* widgetOf(const ui::Control& control) const {
    return dynamic_cast<T*>(host.widgetOf(control));
  }

  TempFolder driveC;
  platform::posix::PosixFileSystem files{platform::posix::DriveMap{driveC.path()}};
  fake::FakeToolkit toolkit{files};
  std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
  StandInHost host{*root, files};
  ui::Window form{toolkit, "Form1"};
};

// Counts the events of one type an object gets: a widget's paint events,
// each a repaint of it on the screen, or a window's exposes, each the screen
// asking for its picture.
class EventCounter final : public QObject {
 public:
  EventCounter(QObject& watched, QEvent::Type type) : type_(type) { watched.installEventFilter(this); }
  int seen = 0;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) ++seen;
    return QObject::eventFilter(watched, event);
  }

  QEvent::Type type_;
};

}  // namespace quenlory::testing
