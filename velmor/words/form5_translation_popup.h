// Form5, the translation popup: a small caption-less window over the page
// that shows a sentence's translation.
#pragma once

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Program;

class Form5 {
 public:
  explicit Form5(Program& program);
  void load();
  void unload() {}

  ui::Window window;
  ui::Label& Label1;

 private:
  Program& program_;
};

}  // namespace quenlory::velmor
