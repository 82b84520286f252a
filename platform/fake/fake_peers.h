// The fake toolkit's peers, keeping what tests ask FakeToolkit about.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/window.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_toolkit.h"

namespace quenlory::fake {

// What every control peer keeps: its repaints, and whether its control still
// exists (a scripted drag's handlers may unload it).
class PeerCounters {
 public:
  int refreshes = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

 protected:
  ~PeerCounters() { *alive = false; }
};

// What every fake control peer does: log writes, count repaints, take focus,
// keep its place in the window's stacking, begin drags.
template <class Base>
class FakeControlPeerBase : public Base, public PeerCounters {
 public:
  FakeControlPeerBase(FakeToolkit& toolkit, ui::Control& control) : toolkit_(toolkit), control_(control) {}

  void propertyWritten(ui::Prop p) override { toolkit_.writes_.push_back({windowName(), control_.displayName(), p}); }
  void refreshNow() override { ++refreshes; }
  void setFocus() override { toolkit_.focus_ = ControlName{windowName(), control_.displayName()}; }
  void bringToFront() override { toolkit_.broughtToFront(control_); }
  void drag(ui::DragAction action) override { toolkit_.dragAction(control_, action); }

 protected:
  std::string windowName() const { return control_.window().name(); }

  FakeToolkit& toolkit_;
  ui::Control& control_;
};

using FakeControlPeer = FakeControlPeerBase<ui::ControlPeer>;

// Runs its timer on the toolkit's clock; the Timer is gone before this peer is.
class FakeTimerPeer final : public FakeControlPeer {
 public:
  FakeTimerPeer(FakeToolkit& toolkit, ui::Timer& timer);
  ~FakeTimerPeer() override;
  void propertyWritten(ui::Prop p) override;
  std::optional<std::int64_t> nextTick() const;

 private:
  void rearm();

  ui::Timer& timer_;
  FakeClock::TimerId id_;
};

class FakeBrowserPeer final : public FakeControlPeerBase<ui::BrowserPeer> {
 public:
  FakeBrowserPeer(FakeToolkit& toolkit, ui::Browser& browser);
  // Queues the navigation until the toolkit delivers it.
  void navigate(const std::string& url) override;
  // BeforeNavigate2, then, unless cancelled, DownloadComplete and
  // DocumentComplete. Returns the cancel flag.
  bool load(const std::string& url);

  std::vector<std::string> navigations;
  std::vector<std::string> documents;

 private:
  // Handlers may destroy the browser's window while a load is under way:
  // `alive` tells.
  ui::Browser& browser_;
};

class FakeMoviePeer final : public FakeControlPeerBase<ui::MoviePeer> {
 public:
  FakeMoviePeer(FakeToolkit& toolkit, ui::Movie& movie) : FakeControlPeerBase(toolkit, movie), movie_(movie) {}
  void play() override { ++plays; }
  std::optional<int> readyState() override;

  int plays = 0;
  std::optional<std::optional<int>> readyStateOverride;

 private:
  ui::Movie& movie_;
};

class FakeSoundPeer final : public FakeControlPeerBase<ui::SoundPeer> {
 public:
  using FakeControlPeerBase::FakeControlPeerBase;
  void open(const std::string& path) override;
  void stop() override;
};

class FakeWindowPeer final : public ui::WindowPeer {
 public:
  FakeWindowPeer(FakeToolkit& toolkit, ui::Window& window) : toolkit_(toolkit), window_(window) {}
  ~FakeWindowPeer() override;
  ui::Window& window() const { return window_; }

  void propertyWritten(ui::Prop p) override;
  void show() override;
  void showModal() override;
  void hide() override;
  void setFocus() override;
  void refreshNow() override { ++refreshes; }
  void clear() override { ++clears; }

  std::unique_ptr<ui::ControlPeer> attachControl(ui::Control& c) override;
  std::unique_ptr<ui::BrowserPeer> attachBrowser(ui::Browser& b) override;
  std::unique_ptr<ui::MoviePeer> attachMovie(ui::Movie& m) override;
  std::unique_ptr<ui::SoundPeer> attachSound(ui::SoundPlayer& s) override;
  void detachControl(ui::Control& c) override;

  int shows = 0;
  int modalShows = 0;
  int refreshes = 0;
  int clears = 0;
  // Its controls, bottom first.
  std::vector<const ui::Control*> stacking;
  // A modal showing checks it after its hook: the hook may unload the window.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

 private:
  FakeToolkit& toolkit_;
  ui::Window& window_;
};

}  // namespace quenlory::fake
