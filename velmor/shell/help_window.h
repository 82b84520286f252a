// The help page in a window of the courseware's own, for a desktop that
// cannot open it: a browser and a button that closes the window.
#pragma once

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Program;

class FormHelp {
 public:
  explicit FormHelp(Program& program);
  void load();
  void unload() {}

  ui::Window window;
  ui::Browser& WB1;
  ui::CommandButton& cmdClose;

 private:
  Program& program_;
};

// Opens the help page with the desktop's default program; where the desktop
// cannot, shows it in FormHelp.
void OpenHelp(Program& p);

}  // namespace quenlory::velmor
