/*
 * Sets up the window, files and peers that the media tests share, and the host that places the
 * peers' widgets. The constructor fills drive C and shows the root widget; each add function then
 * creates a control, sets its properties and attaches its peer last.
 */
#include "tests/gui/media/media_fixture.h"

#include <filesystem>

#include <QTest>

#include "platform/qt/media_peers.h"
#include "platform/qt/page_reach_guard.h"

namespace quenlory::testing {

// Copies the control's properties as they are at this call, and keeps the pointer without owning
// the widget. Placing another widget for the same control replaces the entry.
void StandInHost::placeWidget(const ui::Control& control, QWidget& widget) {
  widgets_[&control] = &widget;
  widget.setGeometry(control.left.get(), control.top.get(), control.width.get(), control.height.get());
  widget.setEnabled(control.enabled.get());
  widget.setVisible(control.visible.get());
}

QWidget* StandInHost::widgetOf(const ui::Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

MediaTest::MediaTest() {
  std::filesystem::copy(QUENLORY_GUI_TEST_DATA, driveC / "media", std::filesystem::copy_options::recursive);
  // The page reach names a folder on drive C, so the copy above comes first.
  qt::SetPageReach({.folders = {"C:\\media"}}, files);
  form.scaleMode = ui::ScaleMode::Pixels;
  root->resize(800, 600);
  root->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
}

// Peers go before the root widget that holds their widgets.
MediaTest::~MediaTest() {
  while (!form.controls().empty()) form.remove(*form.controls().back());
}

namespace {
template <class T>
T& Placed(T& control, int left, int top, int width, int height) {
  control.move(left, top, width, height);
  return control;
}
}  // namespace

ui::Browser& MediaTest::addBrowser(const std::string& name, int left, int top, int width, int height) {
  auto& browser = Placed(form.add<ui::Browser>(name), left, top, width, height);
  browser.attachPeer(qt::MakeBrowserPeer(browser, host));
  return browser;
}

ui::Movie& MediaTest::addMovie(const std::string& name, int left, int top, int width, int height) {
  auto& movie = Placed(form.add<ui::Movie>(name), left, top, width, height);
  movie.attachPeer(qt::MakeMoviePeer(movie, host));
  return movie;
}

// A sound gets no position, and is made invisible before its peer is attached.
ui::SoundPlayer& MediaTest::addSound(const std::string& name) {
  auto& sound = form.add<ui::SoundPlayer>(name);
  sound.visible = false;
  sound.attachPeer(qt::MakeSoundPeer(sound, host));
  return sound;
}

}  // namespace quenlory::testing
