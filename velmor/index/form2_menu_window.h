// Form2, the menu window: a frame around the menu movie, which closes the
// window with its "close" command.
#pragma once

#include <string>

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Session;

class Form2 {
 public:
  explicit Form2(Session& program);
  void load();
  void unload() {}

  ui::Window window;
  ui::Picture& Image2;       // the frame; clickable
  ui::PictureBox& Picture1;  // clips the movie
  ui::Movie& Flash1;         // the menu movie

  void Flash1_FSCommand(const std::string& command);
  void Image2_Click();

 private:
  Session& program_;
};

}  // namespace quenlory::velmor
