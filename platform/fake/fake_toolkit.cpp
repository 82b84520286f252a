/*
 * Stands in for the windowing system: window peers register here, events wait in one numbered
 * queue until they are delivered, and user input is simulated by raising events on the controls.
 * Counts and logs of a single control or window stay in its peer, reached through PeerOf or
 * windowPeer. Handlers and hooks may call back into the toolkit or destroy windows, so records and
 * queue entries are settled before they run, and a drag checks that its participants still exist
 * between events.
 */
#include "platform/fake/fake_toolkit.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/fake/fake_peers.h"

namespace quenlory::fake {

namespace {

// The fake peer of a control, of the kind a helper needs.
template <class P>
P& PeerOf(const ui::Control& c) {
  // P may be PeerCounters, which is a second base of the control peers and not a ui peer, so this
  // has to be a dynamic cast. A control without a peer gives null as well and ends in the same
  // throw.
  auto* p = dynamic_cast<P*>(c.peer());
  if (p == nullptr) throw std::logic_error(c.displayName() + " has no fake peer of the kind asked for");
  return *p;
}

}  // namespace

FakeToolkit::FakeToolkit(platform::FileSystem& files) : files_(files) {}

FakeToolkit::~FakeToolkit() = default;

std::unique_ptr<ui::WindowPeer> FakeToolkit::attachWindow(ui::Window& w) {
  auto peer = std::make_unique<FakeWindowPeer>(*this, w);
  // A plain pointer: the caller owns the peer, whose destructor takes it out again through
  // windowGone.
  windows_.push_back(peer.get());
  return peer;
}

void FakeToolkit::processPendingMessages() {
  ++processPendingCalls_;
  runPending();
}

void FakeToolkit::messageBox(const std::string& text, const std::string& title) {
  const MessageBoxRecord box{text, title};
  messageBoxes_.push_back(box);
  // The hook gets the local record, since a nested message box may grow messageBoxes_ and move its
  // elements.
  if (const auto hook = onMessageBox) hook(box);
}

void FakeToolkit::setMousePointer(ui::MousePointer pointer) { pointers_.push_back(pointer); }

ui::MousePointer FakeToolkit::mousePointer() const {
  return pointers_.empty() ? ui::MousePointer::Default : pointers_.back();
}

int FakeToolkit::textWidthPixels(const ui::FontSpec& font, const std::string& text) {
  if (textMeasure) return textMeasure(font, text);
  return static_cast<int>(text.size()) * charWidth_;
}

int FakeToolkit::textHeightPixels(const ui::FontSpec&) { return textHeight_; }

int FakeToolkit::textBlockHeightPixels(const ui::FontSpec&, const std::string& text, int wrapWidthPixels) {
  // Zero means no wrapping. A positive width narrower than one character still gives one per row,
  // without which the wrap loop would not advance.
  const std::size_t perLine = wrapWidthPixels > 0
                                  ? std::max<std::size_t>(1, static_cast<std::size_t>(wrapWidthPixels / charWidth_))
                                  : 0;
  int lines = 0;
  std::size_t start = 0;
  // Empty text counts as one row, and a final newline adds an empty row: "a\n" gives two.
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lines;
    // Greedy wrap: each row takes as many whole words as fit.
    while (perLine != 0 && line.size() > perLine) {
      // The search includes position perLine, so a word that ends exactly at the limit stays on
      // its row. With perLine 10, "hello world foo" is cut at the space at 5, and "world foo" fits
      // the second row. A word longer than the row is split at perLine.
      const std::size_t cut = line.rfind(' ', perLine);
      line.remove_prefix(cut == std::string_view::npos || cut == 0 ? perLine : cut + 1);
      ++lines;
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines * textHeight_;
}

std::optional<std::int64_t> FakeToolkit::nextTick(const ui::Timer& timer) const {
  return PeerOf<FakeTimerPeer>(timer).nextTick();
}

void FakeToolkit::post(std::function<void()> event) { pending_.push_back({eventCount_++, false, std::move(event)}); }

void FakeToolkit::queueNavigation(std::function<void()> load) {
  pending_.push_back({eventCount_++, true, std::move(load)});
}

void FakeToolkit::runPending() {
  // Events queued from here on get a number of at least `end` and wait for the next call, so an
  // event that posts itself again cannot keep this loop going.
  const std::uint64_t end = eventCount_;
  while (!pending_.empty() && pending_.front().order < end) {
    // Taken off the queue before it runs, so a nested call goes on with the next event instead of
    // repeating this one.
    const std::function<void()> run = std::move(pending_.front().run);
    pending_.pop_front();
    run();
  }
}

void FakeToolkit::deliverNavigations() {
  const std::uint64_t end = eventCount_;
  for (;;) {
    // Searched from the front each time, because the event just run may have changed the queue and
    // made an iterator invalid. Other events keep their places.
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [end](const PendingEvent& e) { return e.navigation && e.order < end; });
    if (it == pending_.end()) return;
    const std::function<void()> run = std::move(it->run);
    pending_.erase(it);
    run();
  }
}

ui::Window* FakeToolkit::window(const std::string& name) const {
  // Newest first: of several windows with the same name, the one attached last is found.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->window().name() == name) return &(*it)->window();
  return nullptr;
}

ui::Control* FakeToolkit::control(const std::string& windowName, const std::string& displayName) const {
  ui::Window* w = window(windowName);
  return w == nullptr ? nullptr : w->find(displayName);
}

std::vector<std::string> FakeToolkit::zOrder() const {
  std::vector<std::string> names;
  for (const ui::Window* w : zOrder_) names.push_back(w->name());
  return names;
}

// Found among the toolkit's own peers, not through the window: a test may
// wrap the fake peer in one of its own.
FakeWindowPeer& FakeToolkit::windowPeer(const ui::Window& w) const {
  for (FakeWindowPeer* p : windows_)
    if (&p->window() == &w) return *p;
  throw std::logic_error(w.name() + " has no fake peer");
}

int FakeToolkit::showCount(const ui::Window& w) const { return windowPeer(w).shows; }
int FakeToolkit::modalShowCount(const ui::Window& w) const { return windowPeer(w).modalShows; }
int FakeToolkit::refreshCount(const ui::Window& w) const { return windowPeer(w).refreshes; }
int FakeToolkit::clearCount(const ui::Window& w) const { return windowPeer(w).clears; }
int FakeToolkit::refreshCount(const ui::Control& c) const { return PeerOf<PeerCounters>(c).refreshes; }

std::vector<std::string> FakeToolkit::stacking(const ui::Window& w, const ui::Control* container) const {
  std::vector<std::string> names;
  for (const ui::Control* c : windowPeer(w).stacking)
    if (c->container() == container) names.push_back(c->displayName());
  return names;
}

void FakeToolkit::broughtToFront(const ui::Control& c) {
  std::vector<const ui::Control*>& stack = windowPeer(c.window()).stacking;
  std::erase(stack, &c);
  // The stacking is bottom first, so the end is the front.
  stack.push_back(&c);
}

void FakeToolkit::dragAction(const ui::Control& c, ui::DragAction action) {
  switch (action) {
    case ui::DragAction::Begin:
      dragging_ = &c;
      dropNow_ = false;
      break;
    case ui::DragAction::End:
      // Only marks the drop: drag() carries it out once the handler that asked for it has
      // returned.
      if (dragging_ == &c) dropNow_ = true;
      break;
    case ui::DragAction::Cancel:
      if (dragging_ == &c) dragging_ = nullptr;
      break;
  }
}

bool FakeToolkit::drag(ui::Label& source, ui::Control* target, int x, int y) {
  ui::Window& window = target != nullptr ? target->window() : source.window();
  // The flags are fetched before the first event, while all the objects still exist. Without a
  // target the window's flag takes its place, so goesOn needs no special case.
  const std::shared_ptr<bool> sourceAlive = PeerOf<PeerCounters>(source).alive;
  const std::shared_ptr<bool> windowAlive = windowPeer(window).alive;
  const std::shared_ptr<bool> targetAlive = target != nullptr ? PeerOf<PeerCounters>(*target).alive : windowAlive;
  const auto goesOn = [&] { return *sourceAlive && *targetAlive && *windowAlive && dragging_ == &source; };
  dragging_ = nullptr;
  dropNow_ = false;
  // A manual drag starts only if the MouseDown handler asks for it, which arrives through
  // dragAction and sets dragging_. If it doesn't, goesOn is false and the result is false.
  if (source.dragMode.get() == ui::DragMode::Automatic)
    dragging_ = &source;
  else
    ui::Raise(source.onMouseDown, ui::MouseButton::Left, source.width.get() / 2, source.height.get() / 2);
  for (const ui::DragState state : {ui::DragState::Enter, ui::DragState::Over}) {
    // An End during MouseDown skips both states and one during Enter skips Over; the drop still
    // follows.
    if (!goesOn() || dropNow_) break;
    ui::RaiseDragOver(window, target, source, x, y, state);
  }
  // Decided before dragging_ is cleared, as goesOn reads it. Clearing comes before the drop event,
  // so its handler finds no drag under way.
  const bool drops = goesOn();
  dragging_ = nullptr;
  dropNow_ = false;
  if (drops) ui::RaiseDragDrop(window, target, source, x, y);
  return drops;
}

void FakeToolkit::windowShown(const ui::Window& w) {
  // Removed first, so a window shown again moves to the end instead of being listed twice.
  std::erase(zOrder_, &w);
  zOrder_.push_back(&w);
}

void FakeToolkit::windowHidden(const ui::Window& w) { std::erase(zOrder_, &w); }

void FakeToolkit::windowGone(FakeWindowPeer& peer) {
  std::erase(windows_, &peer);
  // A window destroyed while shown must leave the z-order too, or zOrder() would read a dead
  // window's name.
  windowHidden(peer.window());
}

bool FakeToolkit::wasWritten(const std::string& windowName, const std::string& control, ui::Prop p) const {
  return std::find(writes_.begin(), writes_.end(), PropertyWrite{windowName, control, p}) != writes_.end();
}

bool FakeToolkit::clickLink(ui::Browser& browser, const std::string& url) {
  // Loads at once, past the queue, so the URL isn't added to navigations(); the result is the
  // handler's cancel flag.
  return PeerOf<FakeBrowserPeer>(browser).load(url);
}

const std::vector<std::string>& FakeToolkit::navigations(const ui::Browser& browser) const {
  return PeerOf<FakeBrowserPeer>(browser).navigations;
}

const std::vector<std::string>& FakeToolkit::documents(const ui::Browser& browser) const {
  return PeerOf<FakeBrowserPeer>(browser).documents;
}

int FakeToolkit::playCount(const ui::Movie& movie) const { return PeerOf<FakeMoviePeer>(movie).plays; }

void FakeToolkit::setReadyState(const ui::Movie& movie, std::optional<int> state) {
  // Sets the outer optional even when `state` is empty, so "no state" can be the answer;
  // clearReadyState goes back to judging by the movie's file.
  PeerOf<FakeMoviePeer>(movie).readyStateOverride.emplace(state);
}

void FakeToolkit::clearReadyState(const ui::Movie& movie) { PeerOf<FakeMoviePeer>(movie).readyStateOverride.reset(); }

void FakeToolkit::sendCommand(ui::Movie& movie, const std::string& command, const std::string& args) {
  ui::Raise(movie.onFSCommand, command, args);
}

}  // namespace quenlory::fake
