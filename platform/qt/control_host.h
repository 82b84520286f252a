// What a control's Qt peer needs from the window that holds it. The window
// layer (qt_window.cpp) implements it; the peers of the browser, the movie
// and the sound player are written against it alone, so they can be built
// and tested with a small stand-in host.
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

  // Places `widget` where the control's left, top, width and height say (in
  // its window's scale units), at the window's design scale, and applies its
  // visible and enabled flags. Peers call it once when they are made and
  // again whenever one of those properties is written.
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
