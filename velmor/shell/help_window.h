// The help page in the courseware's own window, for a desktop that cannot open it.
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

// Opens the help page with the default program, else in FormHelp.
void OpenHelp(Program& p);

}  // namespace quenlory::velmor
