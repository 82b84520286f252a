// The controls of the programs' windows: properties the form code sets, a
// backend peer that draws and raises events. Positions and sizes are in the
// window's scale units (Window::scaleMode).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

class Label : public Control {
 public:
  Label(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Label, std::move(name), index, container) {}
  void copyFrom(const Label& other);

  Property<std::string> caption{*this, Prop::Caption};
  Property<std::string> fontName{*this, Prop::FontName, "MS Sans Serif"};
  Property<double> fontSize{*this, Prop::FontSize, 8.25};
  Property<bool> fontBold{*this, Prop::FontBold};
  Property<Colour> foreColor{*this, Prop::ForeColor, 0x00000000};
  Property<Colour> backColor{*this, Prop::BackColor, 0x00C0C0C0};
  Property<BackStyle> backStyle{*this, Prop::BackStyle, BackStyle::Opaque};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::None};
  Property<Alignment> alignment{*this, Prop::Alignment, Alignment::Left};
  Property<bool> autoSize{*this, Prop::AutoSize};
  Property<bool> wordWrap{*this, Prop::WordWrap};
  Property<DragMode> dragMode{*this, Prop::DragMode, DragMode::Manual};
  Property<std::string> toolTip{*this, Prop::ToolTip};

  // Begins, ends (drops at the pointer) or cancels a manual-mode label's
  // drag; an automatic-mode label drags by itself.
  void drag(DragAction action = DragAction::Begin);

  std::function<void()> onClick;
  // Manual drag mode only: a button pressed over the label.
  std::function<void(MouseButton button, int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseMove;
  std::function<void(Control& source, int x, int y, DragState state)> onDragOver;
  std::function<void(Control& source, int x, int y)> onDragDrop;

 private:
  void afterWrite(Prop p) override;  // automatic size follows caption and font
};

class Line : public Control {
 public:
  Line(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Line, std::move(name), index, container) {}
  void copyFrom(const Line& other);

  Property<int> x1{*this, Prop::X1};
  Property<int> y1{*this, Prop::Y1};
  Property<int> x2{*this, Prop::X2};
  Property<int> y2{*this, Prop::Y2};
  Property<Colour> borderColor{*this, Prop::ForeColor, 0x00000000};
  Property<int> borderWidth{*this, Prop::BorderWidth, 1};
};

// A picture (VB Image): a JPEG file, drawn at its size or stretched.
class Picture : public Control {
 public:
  Picture(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Picture, std::move(name), index, container) {}
  void copyFrom(const Picture& other);
  Property<std::string> picture{*this, Prop::Picture};  // Windows path; empty: none
  Property<bool> stretch{*this, Prop::Stretch};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::None};
  std::function<void()> onClick;
  std::function<void(Control& source, int x, int y, DragState state)> onDragOver;
  std::function<void(Control& source, int x, int y)> onDragDrop;
};

// A container that clips its children to its own rectangle.
class PictureBox : public Control {
 public:
  PictureBox(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::PictureBox, std::move(name), index, container) {}
  void copyFrom(const PictureBox& other);
  Property<std::string> picture{*this, Prop::Picture};
  Property<Colour> backColor{*this, Prop::BackColor, 0x00C0C0C0};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::FixedSingle};
};

class Frame : public Control {
 public:
  Frame(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Frame, std::move(name), index, container) {}
  void copyFrom(const Frame& other);
  Property<std::string> caption{*this, Prop::Caption};
  Property<Colour> backColor{*this, Prop::BackColor, 0x00C0C0C0};
  Property<BorderStyle> borderStyle{*this, Prop::BorderStyle, BorderStyle::FixedSingle};
};

// Fires onTimer every `interval` milliseconds while enabled (and interval > 0).
// Writing interval or enabled restarts the count.
class Timer : public Control {
 public:
  Timer(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Timer, std::move(name), index, container) {}
  void copyFrom(const Timer& other);
  Property<int> interval{*this, Prop::Interval};
  std::function<void()> onTimer;
};

// The hidden file list box of one folder (hidden and system files if asked).
class FileListBox : public Control {
 public:
  FileListBox(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::FileList, std::move(name), index, container) {}
  void copyFrom(const FileListBox& other);
  Property<std::string> path{*this, Prop::Path};
  Property<bool> hidden{*this, Prop::Hidden};
  Property<bool> system{*this, Prop::System};
  // The listing as it is now; empty when the folder does not exist.
  std::vector<std::string> items() const;
};

class CheckBox : public Control {
 public:
  CheckBox(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::CheckBox, std::move(name), index, container) {}
  void copyFrom(const CheckBox& other);
  Property<std::string> caption{*this, Prop::Caption};
  Property<int> value{*this, Prop::Value};  // 0 unchecked, 1 checked
  Property<Colour> backColor{*this, Prop::BackColor, 0x00FFFFFF};
  // The backend flips `value` on a user's click, then raises onClick.
  std::function<void()> onClick;
};

class CommandButton : public Control {
 public:
  CommandButton(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::CommandButton, std::move(name), index, container) {}
  void copyFrom(const CommandButton& other);
  Property<std::string> caption{*this, Prop::Caption};
  std::function<void()> onClick;
};

// --- Controls with behaviour of their own: their peers do the work. ---

class BrowserPeer : public ControlPeer {
 public:
  virtual void navigate(const std::string& url) = 0;
};

// The embedded browser; every navigation raises onBeforeNavigate2 first,
// where setting cancel stops it.
class Browser : public Control {
 public:
  Browser(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Browser, std::move(name), index, container) {}
  // A new browser shows no page: only the placement is copied.
  void copyFrom(const Browser& other) { copyCommonFrom(other); }
  // A local file as a Windows path, or an address.
  void navigate2(const std::string& url);
  const std::string& lastNavigation() const { return lastNavigation_; }

  std::function<void(const std::string& url, bool& cancel)> onBeforeNavigate2;
  std::function<void(const std::string& url)> onDocumentComplete;
  std::function<void()> onDownloadComplete;

 private:
  std::string lastNavigation_;
};

inline constexpr int READYSTATE_LOADING = 1;
inline constexpr int READYSTATE_INTERACTIVE = 3;
inline constexpr int READYSTATE_COMPLETE = 4;

class MoviePeer : public ControlPeer {
 public:
  virtual void play() = 0;
  virtual std::optional<int> readyState() = 0;
};

// An interactive movie: its buttons send commands through onFSCommand.
class Movie : public Control {
 public:
  Movie(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Movie, std::move(name), index, container) {}
  void copyFrom(const Movie& other);
  Property<std::string> movie{*this, Prop::Movie};  // Windows path of the movie file
  Property<bool> loop{*this, Prop::Loop, true};
  Property<bool> menu{*this, Prop::Menu, true};
  Property<Colour> backgroundColor{*this, Prop::BackColor, 0x00FFFFFF};
  // Transparent window mode: where the movie draws nothing, what lies beneath
  // shows (the background colour is not painted).
  Property<bool> transparent{*this, Prop::Transparent, false};
  // The button sending this command is drawn as chosen (the learner's
  // language); empty for none.
  Property<std::string> chosenCommand{*this, Prop::ChosenCommand};
  void play();
  // 4 for a movie that loaded, 3 for one that is missing or broken;
  // std::nullopt when the player cannot tell.
  std::optional<int> readyState() const;

  std::function<void(const std::string& command, const std::string& args)> onFSCommand;
};

class SoundPeer : public ControlPeer {
 public:
  virtual void open(const std::string& path) = 0;  // starts playing; "" closes
  virtual void stop() = 0;
};

class SoundPlayer : public Control {
 public:
  SoundPlayer(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::SoundPlayer, std::move(name), index, container) {}
  // A new player has no sound open: only the placement is copied.
  void copyFrom(const SoundPlayer& other) { copyCommonFrom(other); }
  // Opens a sound file (Windows path) and plays it at once; "" closes.
  void open(const std::string& path);
  void stop();
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
};

}  // namespace quenlory::ui
