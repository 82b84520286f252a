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
  // Height of a caption's lines (CR LF or LF), word wrapped when
  // wrapWidthPixels > 0.
  virtual int textBlockHeightPixels(const FontSpec& font, const std::string& text, int wrapWidthPixels) = 0;
  // Ends the program once the current event handler returns.
  virtual void endProgram() = 0;
  // What the Windows paths of pictures, movies and pages resolve against.
  virtual platform::FileSystem& fileSystem() = 0;
  // Where every browser's pages may load from, from now on; until told, a
  // page reaches nothing.
  virtual void setPageReach(const PageReach& reach) = 0;
};

}  // namespace quenlory::ui
