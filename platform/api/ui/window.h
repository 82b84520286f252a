// A top-level window owning its controls; it starts hidden, as a form does
// when first touched.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/property.h"

namespace quenlory::ui {

class Toolkit;

inline constexpr int TWIPS_PER_PIXEL = 15;

// Twips to the nearest pixel (15 is odd: no halves); the one conversion.
constexpr int PixelsFromTwips(int twips) {
  const long long t = twips;
  const long long half = TWIPS_PER_PIXEL / 2;
  return static_cast<int>((t >= 0 ? t + half : t - half) / TWIPS_PER_PIXEL);
}

enum class WindowBorder : std::uint8_t { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class WindowState : std::uint8_t { Normal = 0, Minimized = 1, Maximized = 2 };
enum class ScaleMode : std::uint8_t { Twips = 1, Pixels = 3 };

class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void propertyWritten(Prop) {}
  virtual void show() = 0;
  // Shows the window modally and returns when it has been hidden or unloaded.
  virtual void showModal() = 0;
  virtual void hide() = 0;
  virtual void setFocus() {}
  virtual void refreshNow() {}
  virtual void clear() {}  // erases what was drawn on the window itself

  virtual std::unique_ptr<ControlPeer> attachControl(Control& c) = 0;
  virtual std::unique_ptr<BrowserPeer> attachBrowser(Browser& b) = 0;
  virtual std::unique_ptr<MoviePeer> attachMovie(Movie& m) = 0;
  virtual std::unique_ptr<SoundPeer> attachSound(SoundPlayer& s) = 0;
  // Called before a control is destroyed.
  virtual void detachControl(Control&) {}
};

class Window final : public PropertyOwner {
 public:
  Window(Toolkit& toolkit, std::string name);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  const std::string& name() const { return name_; }
  Toolkit& toolkit() const { return *toolkit_; }

  Property<std::string> caption{*this, Prop::Caption};
  Property<Colour> backColor{*this, Prop::BackColor, 0x8000000F};
  Property<WindowBorder> borderStyle{*this, Prop::BorderStyle, WindowBorder::Sizable};
  Property<WindowState> windowState{*this, Prop::WindowState, WindowState::Normal};
  Property<bool> showInTaskbar{*this, Prop::ShowInTaskbar, true};
  Property<bool> controlBox{*this, Prop::ControlBox, true};
  // False: neither showing nor clicking takes the focus (an indicator).
  Property<bool> takesFocus{*this, Prop::TakesFocus, true};
  Property<ScaleMode> scaleMode{*this, Prop::ScaleMode, ScaleMode::Twips};
  Property<bool> enabled{*this, Prop::Enabled, true};
  // Outer position and size, always in twips (as the screen measures windows).
  Property<int> left{*this, Prop::Left};
  Property<int> top{*this, Prop::Top};
  Property<int> width{*this, Prop::Width, 4800};
  Property<int> height{*this, Prop::Height, 3600};
  Property<std::string> fontName{*this, Prop::FontName, "MS Sans Serif"};
  Property<double> fontSize{*this, Prop::FontSize, 8.25};
  Property<bool> fontBold{*this, Prop::FontBold};

  bool visible() const { return visible_; }
  bool modal() const { return modal_; }
  void show();
  // Returns once hidden or unloaded: a handler meanwhile may destroy it.
  void showModal();
  void hide();
  void setFocus();
  void refresh();
  void cls();

  // Pixels to and from this window's scale units.
  int toScale(int pixels) const;
  int toPixels(int units) const;
  // Width of a text in the window's font, in its scale units.
  int textWidth(const std::string& text) const;

  // Creates a designed control; the window owns it.
  template <class T>
  T& add(std::string controlName, Control* container = nullptr, int index = -1) {
    auto owned = std::make_unique<T>(*this, std::move(controlName), index, container);
    T& c = *owned;
    controls_.push_back(std::move(owned));
    attach(c);
    return c;
  }
  void remove(Control& c);
  Control* find(const std::string& displayName) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  std::function<void()> onClick;
  std::function<void()> onDeactivate;  // the window lost the focus
  // Closed from outside (the window manager, Alt+F4): the form does what its
  // own close button does. Unset: hidden, and the program ends with the last.
  std::function<void()> onCloseRequest;
  std::function<void(int x, int y)> onMouseMove;
  // A drag over, and a drop on, the window's background.
  std::function<void(Control& source, int x, int y, DragState state)> onDragOver;
  std::function<void(Control& source, int x, int y)> onDragDrop;

  void propertyWritten(Prop p) override;
  WindowPeer& peer() const { return *peer_; }

  // For backends: the window was hidden from outside (end of a modal loop).
  void markHidden() {
    visible_ = false;
    modal_ = false;
  }

 private:
  friend class Control;  // bringToFront

  void attach(Control& c);
  // The stacking rule (IsWindowed): a control brought to front goes over
  // its siblings, a lightweight one stays under the windowed ones.
  void bringToFront(Control& c);
  // Raises the windowed controls of `container` (null: the window) over
  // the others, keeping their own order.
  void raiseWindowed(const Control* container);

  Toolkit* toolkit_;
  std::string name_;
  std::unique_ptr<WindowPeer> peer_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> windowed_;  // bottom first
  bool visible_ = false;
  bool modal_ = false;
  // False once destroyed: checked when a modal showing's loop returns.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A drag over `target` (a control that TakesDrops; null: the background), x
// and y in scale units from its top left; other controls hear nothing.
void RaiseDragOver(Window& window, Control* target, Control& source, int x, int y, DragState state);
void RaiseDragDrop(Window& window, Control* target, Control& source, int x, int y);

// A control array: run-time elements are hidden copies of element 0, one
// handler for all with the index.
template <class T>
class ControlArray {
 public:
  ControlArray(Window& window, std::string name, Control* container = nullptr)
      : window_(&window), name_(std::move(name)), container_(container) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // An element that exists by design.
  T& design(int index) {
    T& c = window_->add<T>(name_, container_, index);
    wire(c);
    elements_[index] = &c;
    return c;
  }
  // Run-time element `index`, a copy of element 0 as it is now; hidden.
  T& load(int index) {
    if (elements_.count(index) != 0) throw std::invalid_argument(name_ + ": element already loaded");
    const T& model = at(0);
    T& c = window_->add<T>(name_, container_, index);
    c.copyFrom(model);
    c.visible = false;
    wire(c);
    elements_[index] = &c;
    return c;
  }
  void unload(int index) {
    auto it = elements_.find(index);
    if (it == elements_.end()) return;
    window_->remove(*it->second);
    elements_.erase(it);
  }
  T& at(int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end()) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
    return *it->second;
  }
  T& operator[](int index) const { return at(index); }
  bool contains(int index) const { return elements_.count(index) != 0; }
  int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  std::size_t count() const { return elements_.size(); }
  const std::string& name() const { return name_; }

  std::function<void(int index)> onClick;
  std::function<void(int index, MouseButton button, int x, int y)> onMouseDown;
  std::function<void(int index, int x, int y)> onMouseMove;
  std::function<void(int index, Control& source, int x, int y, DragState state)> onDragOver;
  std::function<void(int index, Control& source, int x, int y)> onDragDrop;

 private:
  void wire(T& c) {
    const int i = c.index();
    if constexpr (requires { c.onClick; }) c.onClick = [this, i] { Raise(onClick, i); };
    if constexpr (requires { c.onMouseDown; })
      c.onMouseDown = [this, i](MouseButton b, int x, int y) { Raise(onMouseDown, i, b, x, y); };
    if constexpr (requires { c.onMouseMove; }) c.onMouseMove = [this, i](int x, int y) { Raise(onMouseMove, i, x, y); };
    if constexpr (requires { c.onDragOver; })
      c.onDragOver = [this, i](Control& s, int x, int y, DragState st) { Raise(onDragOver, i, s, x, y, st); };
    if constexpr (requires { c.onDragDrop; })
      c.onDragDrop = [this, i](Control& s, int x, int y) { Raise(onDragDrop, i, s, x, y); };
  }

  Window* window_;
  std::string name_;
  Control* container_;
  std::map<int, T*> elements_;
};

}  // namespace quenlory::ui
