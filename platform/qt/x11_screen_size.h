// The primary screen's size read from the X server (RandR) before any Qt
// application exists: a throw-away QGuiApplication costs a good part of the start.
#pragma once

#include <memory>
#include <optional>

namespace quenlory::qt {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// Device-pixel size of the screen Qt's xcb platform takes as primary (RandR
// primary output, else the first lit output, else the root window). Empty when
// Qt would not run on X with device pixels equal to logical ones (other platform,
// a set scale, Xft.dpi not 96), with no X server, or built without xcb-randr.
// Keep `connection` until Qt's application has its own: an X server whose only
// client leaves resets, refusing whoever connects meanwhile.
std::optional<ScreenSize> X11PrimaryScreenSize(std::shared_ptr<void>& connection);

}  // namespace quenlory::qt
