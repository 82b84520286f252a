// Form4, the title screen: the startup window. Its controls as designed.
#pragma once

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Program;

class Form4 {
 public:
  explicit Form4(Program& program);
  void load();
  void unload() {}

  ui::Window window;
  ui::Frame& Frame1;
  ui::Label& Label8;  // the programme title in the chosen language (hidden)
  ui::Label& Label9;  // the language edition caption (hidden)

 private:
  [[maybe_unused]] Program& program_;
};

}  // namespace quenlory::velmor
