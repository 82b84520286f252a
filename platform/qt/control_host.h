// What a control's Qt peer needs from its window (qt_window.cpp implements it);
// the media peers use only this, so tests can give them a small stand-in.
#pragma once

#include <string>

class QWidget;
class QString;

namespace quenlory::platform {
class FileSystem;
}
namespace quenlory::ui {
class Control;
}

namespace quenlory::qt {

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // The widget that a control's own widget is a child of: the window's client
  // area, or the widget of the control's container (a frame or picture box).
  virtual QWidget* parentWidgetFor(const ui::Control& control) = 0;

  // Places `widget` at the control's left, top, width and height (scale units) at
  // the design scale, with its visible and enabled flags; on creation and each write.
  virtual void placeWidget(const ui::Control& control, QWidget& widget) = 0;

  // How large the window draws its design (design_scale.h): fonts, pictures
  // and pages are drawn at it, and the mouse is heard back through it.
  virtual double designScale() const = 0;

  // Windows paths (movies, pages, sounds) resolve against this file system.
  virtual platform::FileSystem& fileSystem() = 0;
};

// A peer whose widget follows its window's design scale. The window calls
// every such peer when the scale changes.
class ScaledPeer {
 public:
  // Places and draws the widget at the window's new design scale.
  virtual void rescale() = 0;

 protected:
  ~ScaledPeer() = default;
};

}  // namespace quenlory::qt
