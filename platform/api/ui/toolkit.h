// The window toolkit: what a backend provides besides the windows' own peers.
#pragma once

#include <memory>
#include <string>

#include "platform/api/ui/page_reach.h"
#include "platform/api/ui/window.h"

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::ui {

enum class MousePointer : std::uint8_t { Default = 0, Hourglass = 11 };

struct FontSpec {
  std::string name;
  double size = 8.25;
  bool bold = false;
};

class Toolkit {
 public:
  virtual ~Toolkit() = default;

  virtual std::unique_ptr<WindowPeer> attachWindow(Window& w) = 0;
  // Lets the events that are waiting run (VB DoEvents).
  virtual void processPendingMessages() = 0;
  // An OK message box; returns when it is dismissed.
  virtual void messageBox(const std::string& text, const std::string& title) = 0;
  virtual void setMousePointer(MousePointer pointer) = 0;
  // Text measure in pixels; the text is a caption's bytes.
  virtual int textWidthPixels(const FontSpec& font, const std::string& text) = 0;
  virtual int textHeightPixels(const FontSpec& font) = 0;
  // Height of a whole caption: all its lines (CR LF or LF) and, when
  // wrapWidthPixels is above 0, the lines that word wrap at that width makes.
  virtual int textBlockHeightPixels(const FontSpec& font, const std::string& text, int wrapWidthPixels) = 0;
  // Ends the program once the current event handler returns.
  virtual void endProgram() = 0;
  // The file system that Windows paths in captions, pictures, movies and
  // pages are resolved against.
  virtual platform::FileSystem& fileSystem() = 0;
  // The places the pages of every browser may load from, from now on; told
  // again whenever they change. Until a program tells them, a page reaches
  // nothing at all.
  virtual void setPageReach(const PageReach& reach) = 0;
};

}  // namespace quenlory::ui
