// The window toolkit for tests: recording windows and controls, a virtual
// clock, browsers and movies the test drives, scripted drags, and a
// fixed-width text measure.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/ui/toolkit.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_ui_records.h"

namespace quenlory::fake {

class FakeWindowPeer;
class FakeBrowserPeer;
template <class Base>
class FakeControlPeerBase;

class FakeToolkit final : public ui::Toolkit {
 public:
  explicit FakeToolkit(platform::FileSystem& files);
  FakeToolkit(const FakeToolkit&) = delete;
  FakeToolkit& operator=(const FakeToolkit&) = delete;
  ~FakeToolkit() override;

  // --- ui::Toolkit ---
  std::unique_ptr<ui::WindowPeer> attachWindow(ui::Window& w) override;
  // Counted; then as runPending.
  void processPendingMessages() override;
  // Recorded; onMessageBox runs while the box is open.
  void messageBox(const std::string& text, const std::string& title) override;
  void setMousePointer(ui::MousePointer pointer) override;
  // textMeasure when set; else charWidth pixels a byte, whatever the font.
  int textWidthPixels(const ui::FontSpec& font, const std::string& text) override;
  int textHeightPixels(const ui::FontSpec& font) override;
  // Every character is one character width wide; wrapping breaks at spaces.
  int textBlockHeightPixels(const ui::FontSpec& font, const std::string& text, int wrapWidthPixels) override;
  void endProgram() override { endRequested_ = true; }
  platform::FileSystem& fileSystem() override { return files_; }
  // Recorded: the reach is what the program told last.
  void setPageReach(const ui::PageReach& reach) override { pageReach_ = reach; }

  // --- Time ---
  FakeClock& clock() { return clock_; }
  std::int64_t now() const { return clock_.now(); }
  void advance(std::int64_t ms) { clock_.advance(ms); }
  // When the timer fires next; std::nullopt when it is off.
  std::optional<std::int64_t> nextTick(const ui::Timer& timer) const;

  // --- Pending events ---
  // Something to happen during the program's next processPendingMessages.
  void post(std::function<void()> event);
  // Runs the events waiting now in arrival order; new ones wait for next time.
  void runPending();
  int processPendingMessagesCalls() const { return processPendingCalls_; }
  std::size_t pendingEvents() const { return pending_.size(); }

  // --- Windows ---
  // The live window of that name (the newest, should two share it).
  ui::Window* window(const std::string& name) const;
  ui::Control* control(const std::string& windowName, const std::string& displayName) const;
  // Visible windows, bottom first: the last shown is on top.
  std::vector<std::string> zOrder() const;
  int showCount(const ui::Window& w) const;
  int modalShowCount(const ui::Window& w) const;
  int refreshCount(const ui::Window& w) const;
  int clearCount(const ui::Window& w) const;
  int refreshCount(const ui::Control& c) const;
  // Display names of the controls in `container` (null: the window), bottom
  // first; browsers and movies stay over the rest.
  std::vector<std::string> stacking(const ui::Window& w, const ui::Control* container = nullptr) const;
  // Where the last setFocus went.
  std::optional<ControlName> focus() const { return focus_; }
  // Controls whose peers were told they go, in that order.
  const std::vector<ControlName>& detachedControls() const { return detached_; }
  // Drives a modally shown window; the showing ends when it returns. Unset:
  // the user closes it at once.
  std::function<void(ui::Window&)> onModal;

  // --- Property writes of every window and control ---
  const std::vector<PropertyWrite>& writes() const { return writes_; }
  bool wasWritten(const std::string& windowName, const std::string& control, ui::Prop p) const;
  void clearLog() { writes_.clear(); }

  // --- Message boxes, mouse pointer, end ---
  const std::vector<MessageBoxRecord>& messageBoxes() const { return messageBoxes_; }
  std::function<void(const MessageBoxRecord&)> onMessageBox;
  ui::MousePointer mousePointer() const;
  const std::vector<ui::MousePointer>& pointerHistory() const { return pointers_; }
  bool endRequested() const { return endRequested_; }

  // --- Text measure ---
  void setCharWidth(int pixels) { charWidth_ = pixels; }
  void setTextHeight(int pixels) { textHeight_ = pixels; }
  // A real font's measure for textWidthPixels (zuq measures as the screen does).
  std::function<int(const ui::FontSpec&, const std::string&)> textMeasure;

  // --- Browsers ---
  // Delivers the navigations that are waiting now: BeforeNavigate2, then,
  // unless cancelled, DownloadComplete and DocumentComplete.
  void deliverNavigations();
  // A click on a link: navigates at once; returns the cancel flag.
  bool clickLink(ui::Browser& browser, const std::string& url);
  // What the program asked the browser to show, and what it has loaded.
  const std::vector<std::string>& navigations(const ui::Browser& browser) const;
  const std::vector<std::string>& documents(const ui::Browser& browser) const;

  // Where the program last let its pages reach; nothing until told.
  const std::optional<ui::PageReach>& pageReach() const { return pageReach_; }

  // --- Movies ---
  int playCount(const ui::Movie& movie) const;
  // Overrides the ready state; std::nullopt makes it unreadable.
  void setReadyState(const ui::Movie& movie, std::optional<int> state);
  // Back to 4 for an existing movie file and 3 otherwise.
  void clearReadyState(const ui::Movie& movie);
  // The movie's button sends a command.
  void sendCommand(ui::Movie& movie, const std::string& command, const std::string& args);

  // --- Drags ---
  // A user's drag of `source` onto `target` (null: the background) at x, y
  // (scale units from its top left): the press (a manual-mode source hears
  // onMouseDown at its middle and drags only if that calls drag()), Enter and
  // Over on the target, then its onDragDrop. drag(Cancel) ends with no drop,
  // drag(End) drops at once, unloading source, target or window ends it.
  // Returns whether the drop was raised.
  bool drag(ui::Label& source, ui::Control* target, int x, int y);

  // --- Sound players, all of them in call order ---
  const std::vector<SoundCall>& soundCalls() const { return soundCalls_; }

 private:
  friend class FakeWindowPeer;
  friend class FakeBrowserPeer;
  friend class FakeMoviePeer;
  friend class FakeSoundPeer;
  template <class Base>
  friend class FakeControlPeerBase;

  struct PendingEvent {
    std::uint64_t order;
    bool navigation;
    std::function<void()> run;
  };

  void broughtToFront(const ui::Control& c);
  void dragAction(const ui::Control& c, ui::DragAction action);
  void windowShown(const ui::Window& w);
  void windowHidden(const ui::Window& w);
  void windowGone(FakeWindowPeer& peer);
  void queueNavigation(std::function<void()> load);
  FakeWindowPeer& windowPeer(const ui::Window& w) const;

  platform::FileSystem& files_;
  FakeClock clock_;
  std::deque<PendingEvent> pending_;
  std::uint64_t eventCount_ = 0;
  int processPendingCalls_ = 0;
  std::vector<FakeWindowPeer*> windows_;
  std::vector<const ui::Window*> zOrder_;
  std::optional<ControlName> focus_;
  std::vector<ControlName> detached_;
  std::vector<PropertyWrite> writes_;
  std::vector<MessageBoxRecord> messageBoxes_;
  std::vector<ui::MousePointer> pointers_;
  std::vector<SoundCall> soundCalls_;
  bool endRequested_ = false;
  std::optional<ui::PageReach> pageReach_;
  const ui::Control* dragging_ = nullptr;  // the source of the drag under way
  bool dropNow_ = false;                   // drag(End) was called
  int charWidth_ = 8;
  int textHeight_ = 16;
};

}  // namespace quenlory::fake
