// The primary screen's size read straight from the X server (RandR), so the
// Qt layer can set its scale before any Qt application exists: a throw-away
// QGuiApplication just to read the screen costs a good part of the start.
#pragma once

#include <memory>
#include <optional>

namespace quenlory::qt {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The size, in device pixels, of the screen Qt's xcb platform would take as
// its primary one: the RandR primary output, else the first output that
// shows a picture, else the root window. Empty when Qt would not run on X
// with device pixels equal to its logical ones (another platform, a set
// screen scale, an Xft.dpi other than 96), when there is no X server, or
// when the program was built without xcb-randr.
// `connection` receives the connection used, to be released once the Qt
// application has its own: an X server whose only client leaves resets, and
// a client connecting meanwhile is refused.
std::optional<ScreenSize> X11PrimaryScreenSize(std::shared_ptr<void>& connection);

}  // namespace quenlory::qt
