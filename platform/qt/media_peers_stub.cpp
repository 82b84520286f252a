// Temporary: stand-ins for the browser, movie and sound peers until the real
// ones (qt_browser, qt_movie, qt_sound) are merged; replaced by the real peers.
#include <QWidget>

#include "platform/qt/media_peers.h"
#include "platform/qt/qt_control_peer.h"

namespace quenlory::qt {
namespace {

class StubWidget final : public QWidget {
 public:
  explicit StubWidget(QWidget* parent) : QWidget(parent) {}
  void forget() {}
};

// Has a widget of its own on the form but loads nothing: navigate drops the address, and no event
// is raised in answer to it.
class StubBrowserPeer final : public WidgetPeer<StubWidget, ui::BrowserPeer> {
 public:
  StubBrowserPeer(ui::Control& c, ControlHost& host) : WidgetPeer(c, host) { place(); }
  void navigate(const std::string&) override {}
};

class StubMoviePeer final : public WidgetPeer<StubWidget, ui::MoviePeer> {
 public:
  StubMoviePeer(ui::Control& c, ControlHost& host) : WidgetPeer(c, host) { place(); }
  void play() override {}
  // The state is a constant, whether or not play was called, so code that asks for it gets the
  // same answer from the start.
  std::optional<int> readyState() override { return ui::READYSTATE_INTERACTIVE; }
};

// Sound has nothing to show, so this peer implements the interface directly and needs no widget.
class StubSoundPeer final : public ui::SoundPeer {
 public:
  void open(const std::string&) override {}
  void stop() override {}
};

}  // namespace

std::unique_ptr<ui::BrowserPeer> MakeBrowserPeer(ui::Browser& browser, ControlHost& host) {
  return std::make_unique<StubBrowserPeer>(browser, host);
}

std::unique_ptr<ui::MoviePeer> MakeMoviePeer(ui::Movie& movie, ControlHost& host) {
  return std::make_unique<StubMoviePeer>(movie, host);
}

// Neither argument is kept, hence no names. multimedia_sound_peer.cpp defines the same function,
// so a program can link only one of the two.
std::unique_ptr<ui::SoundPeer> MakeSoundPeer(ui::SoundPlayer&, ControlHost&) {
  return std::make_unique<StubSoundPeer>();
}

}  // namespace quenlory::qt
