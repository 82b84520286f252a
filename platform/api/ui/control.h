// The base of every control: its kind, the shared enumerations, the backend
// peer it talks to and the handler call that keeps a throw out of the event
// loop. Positions and sizes are in the window's scale units
// (Window::scaleMode).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/api/ui/property.h"

namespace quenlory::ui {

using Colour = std::uint32_t;  // Windows colour value 0x00BBGGRR

enum class ControlKind : std::uint8_t {
  Label,
  Line,
  Picture,
  PictureBox,
  Frame,
  Timer,
  FileList,
  CheckBox,
  CommandButton,
  Browser,
  Movie,
  SoundPlayer,
};

enum class BackStyle : std::uint8_t { Transparent = 0, Opaque = 1 };
enum class BorderStyle : std::uint8_t { None = 0, FixedSingle = 1 };
enum class Alignment : std::uint8_t { Left = 0, Right = 1, Center = 2 };
enum class DragMode : std::uint8_t { Manual = 0, Automatic = 1 };
enum class DragState : std::uint8_t { Enter = 0, Leave = 1, Over = 2 };
enum class DragAction : std::uint8_t { Cancel = 0, Begin = 1, End = 2 };
enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };

class Window;
class Control;

// Browsers and movies are windows of their own: they lie over their
// container's lightweight controls, whatever the stacking order.
bool IsWindowed(ControlKind k);
// The controls that take drops: labels and pictures.
bool TakesDrops(ControlKind k);

// Writes what an event handler threw to standard error.
void ReportHandlerFailure(const char* what) noexcept;

// Calls a handler, when set, through a copy: a handler may unload its own
// control and with it the running std::function. Whatever it throws (bad
// outside data) ends that event only: it is logged and never reaches the
// event loop.
template <class... Params, class... Args>
void Raise(std::function<void(Params...)> handler, Args&&... args) {
  if (!handler) return;
  try {
    handler(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    ReportHandlerFailure(e.what());
  } catch (...) {
    ReportHandlerFailure(nullptr);
  }
}

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void propertyWritten(Prop) {}
  virtual void refreshNow() {}  // repaint at once, without waiting for the event loop
  virtual void setFocus() {}
  virtual void bringToFront() {}    // over its sibling controls
  virtual void drag(DragAction) {}  // a drag of the control (labels)
};

class Control : public PropertyOwner {
 public:
  Control(Window& window, ControlKind kind, std::string name, int index, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  Window& window() const { return *window_; }
  Control* container() const { return container_; }
  // "Label9", "lblLesson(3)": for messages, logs and tests.
  std::string displayName() const;

  Property<int> left{*this, Prop::Left};
  Property<int> top{*this, Prop::Top};
  Property<int> width{*this, Prop::Width};
  Property<int> height{*this, Prop::Height};
  Property<bool> visible{*this, Prop::Visible, true};
  Property<bool> enabled{*this, Prop::Enabled, true};
  Property<std::string> tag{*this, Prop::Tag};

  void move(int newLeft, int newTop);
  void move(int newLeft, int newTop, int newWidth, int newHeight);
  void refresh();
  void setFocus();
  // In front of its container's other controls (ZOrder 0).
  void bringToFront();

  void propertyWritten(Prop p) final;
  ControlPeer* peer() const { return peer_.get(); }
  void attachPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }

 protected:
  // For run-time elements of control arrays: the settings element 0 has now.
  void copyCommonFrom(const Control& other);
  virtual void afterWrite(Prop) {}

 private:
  Window* window_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace quenlory::ui
