/*
 * These peers turn what the ui layer asks of them into counters, log entries and events raised
 * back on the control. Each holds a reference to the toolkit, where the shared logs live, so the
 * toolkit has to outlive them. An event handler may destroy the peer that raised the event, so
 * code that goes on afterwards keeps its own copy of the alive flag and tests it first.
 */
#include "platform/fake/fake_peers.h"

#include "platform/api/file_system.h"

namespace quenlory::fake {

FakeTimerPeer::FakeTimerPeer(FakeToolkit& toolkit, ui::Timer& timer)
    : FakeControlPeer(toolkit, timer),
      timer_(timer),
      id_(toolkit.clock().addTimer([&timer] { ui::Raise(timer.onTimer); })) {
  // A timer already enabled when it is attached gets no property write, so it is armed here.
  rearm();
}

FakeTimerPeer::~FakeTimerPeer() { toolkit_.clock().removeTimer(id_); }

void FakeTimerPeer::propertyWritten(ui::Prop p) {
  FakeControlPeer::propertyWritten(p);
  // A write restarts the wait from now: with an interval of 1000 written at time 400, the next
  // tick is due at 1400.
  if (p == ui::Prop::Enabled || p == ui::Prop::Interval) rearm();
}

std::optional<std::int64_t> FakeTimerPeer::nextTick() const { return toolkit_.clock().nextDue(id_); }

void FakeTimerPeer::rearm() {
  if (timer_.enabled.get() && timer_.interval.get() > 0)
    toolkit_.clock().arm(id_, timer_.interval.get());
  else
    toolkit_.clock().disarm(id_);
}

FakeBrowserPeer::FakeBrowserPeer(FakeToolkit& toolkit, ui::Browser& browser)
    : FakeControlPeerBase(toolkit, browser), browser_(browser) {}

void FakeBrowserPeer::navigate(const std::string& url) {
  navigations.push_back(url);
  // The event may outlast this peer, so it carries its own share of the flag and uses `this` after
  // testing it.
  toolkit_.queueNavigation([this, peerAlive = alive, url] {
    if (*peerAlive) load(url);
  });
}

bool FakeBrowserPeer::load(const std::string& url) {
  const std::shared_ptr<bool> peerAlive = alive;
  bool cancel = false;
  ui::Raise(browser_.onBeforeNavigate2, url, cancel);
  // A cancel is reported even if the handler also destroyed the peer, since the flag is a local.
  if (cancel || !*peerAlive) return cancel;
  ui::Raise(browser_.onDownloadComplete);
  if (!*peerAlive) return false;
  documents.push_back(url);
  ui::Raise(browser_.onDocumentComplete, url);
  return false;
}

std::optional<int> FakeMoviePeer::readyState() {
  // The outer optional tells whether a test set an answer; the inner one is that answer, which may
  // be no state at all.
  if (readyStateOverride) return *readyStateOverride;
  const std::string& path = movie_.movie.get();
  return !path.empty() && toolkit_.fileSystem().fileExists(path) ? ui::READYSTATE_COMPLETE : ui::READYSTATE_INTERACTIVE;
}

void FakeSoundPeer::open(const std::string& path) {
  toolkit_.soundCalls_.push_back({windowName(), control_.displayName(), SoundAction::Open, path});
}

void FakeSoundPeer::stop() {
  toolkit_.soundCalls_.push_back({windowName(), control_.displayName(), SoundAction::Stop, ""});
}

FakeWindowPeer::~FakeWindowPeer() {
  *alive = false;
  toolkit_.windowGone(*this);
}

void FakeWindowPeer::propertyWritten(ui::Prop p) { toolkit_.writes_.push_back({window_.name(), "", p}); }

void FakeWindowPeer::show() {
  ++shows;
  toolkit_.windowShown(window_);
}

void FakeWindowPeer::showModal() {
  ++shows;
  ++modalShows;
  toolkit_.windowShown(window_);
  // Copied to a local because the member itself is destroyed with the peer.
  const std::shared_ptr<bool> windowAlive = alive;
  // A copy: the hook may replace itself while it runs.
  if (const auto hook = toolkit_.onModal) hook(window_);
  // The hook may have unloaded the window: this peer is gone with it.
  if (!*windowAlive) return;
  // The hook's return stands for the modal window being closed.
  toolkit_.windowHidden(window_);
}

void FakeWindowPeer::hide() { toolkit_.windowHidden(window_); }

void FakeWindowPeer::setFocus() { toolkit_.focus_ = ControlName{window_.name(), ""}; }

std::unique_ptr<ui::ControlPeer> FakeWindowPeer::attachControl(ui::Control& c) {
  stacking.push_back(&c);
  if (c.kind() == ui::ControlKind::Timer) return std::make_unique<FakeTimerPeer>(toolkit_, static_cast<ui::Timer&>(c));
  return std::make_unique<FakeControlPeer>(toolkit_, c);
}

std::unique_ptr<ui::BrowserPeer> FakeWindowPeer::attachBrowser(ui::Browser& b) {
  stacking.push_back(&b);
  return std::make_unique<FakeBrowserPeer>(toolkit_, b);
}

std::unique_ptr<ui::MoviePeer> FakeWindowPeer::attachMovie(ui::Movie& m) {
  stacking.push_back(&m);
  return std::make_unique<FakeMoviePeer>(toolkit_, m);
}

std::unique_ptr<ui::SoundPeer> FakeWindowPeer::attachSound(ui::SoundPlayer& s) {
  return std::make_unique<FakeSoundPeer>(toolkit_, s);
}

void FakeWindowPeer::detachControl(ui::Control& c) {
  // Sound players were not put in the stacking, so for them this removes nothing.
  std::erase(stacking, &c);
  toolkit_.detached_.push_back({window_.name(), c.displayName()});
}

}  // namespace quenlory::fake
