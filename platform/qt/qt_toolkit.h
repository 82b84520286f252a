// The Qt window toolkit: windows on the virtual screen, message boxes, the
// mouse pointer, text measure in real fonts, pending events and the end of
// the program.
#pragma once

#include <memory>
#include <vector>

#include "platform/api/ui/toolkit.h"
#include "platform/qt/media_backend.h"

namespace quenlory::qt {

class QtDisplay;
class QtWindowPeer;

class QtToolkit final : public ui::Toolkit {
 public:
  QtToolkit(platform::FileSystem& files, QtDisplay& display, MediaBackend media = {});
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;
  ~QtToolkit() override;

  std::unique_ptr<ui::WindowPeer> attachWindow(ui::Window& w) override;
  void processPendingMessages() override;
  // Text in Windows-1256.
  void messageBox(const std::string& text, const std::string& title) override;
  void setMousePointer(ui::MousePointer pointer) override;
  // The widest line of the caption, drawn as a label draws it.
  int textWidthPixels(const ui::FontSpec& font, const std::string& text) override;
  int textHeightPixels(const ui::FontSpec& font) override;
  int textBlockHeightPixels(const ui::FontSpec& font, const std::string& text, int wrapWidthPixels) override;
  // Quits the event loop once the running handler returns; a loop not yet
  // started (QtRuntime::exec) does not start.
  void endProgram() override;
  platform::FileSystem& fileSystem() override { return files_; }
  // Handed to the media backend, whose browsers' pages it bounds.
  void setPageReach(const ui::PageReach& reach) override;

  QtDisplay& display() const { return display_; }
  const MediaBackend& media() const { return media_; }
  bool endRequested() const { return endRequested_; }
  // The live windows, oldest first.
  const std::vector<QtWindowPeer*>& windows() const { return windows_; }

  // For the window peers.
  void windowMade(QtWindowPeer& w) { windows_.push_back(&w); }
  void windowGone(QtWindowPeer& w);
  // A window closed from its frame: with none left on screen the program ends.
  void windowClosedByUser();

 private:
  platform::FileSystem& files_;
  QtDisplay& display_;
  MediaBackend media_;
  std::vector<QtWindowPeer*> windows_;
  bool waitCursor_ = false;
  bool endRequested_ = false;
};

}  // namespace quenlory::qt
