// Form1, the lesson window: the page browser, the lesson titles, the page
// strip, the toolbar and the word-card panel. Its controls as designed.
#pragma once

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Program;

class Form1 {
 public:
  explicit Form1(Program& program);
  void load();
  void unload();

  ui::Window window;
  ui::Label& lblTitleEnglish;  // the lesson title in the chosen language
  ui::Label& lblStatus;        // status text; while it is not empty the toolbar is busy
  ui::Label& Label9;           // link information
  ui::Label& Label12;          // definition heading of the word card
  ui::Label& Label13;          // definition text of the word card

 private:
  Program& program_;
};

}  // namespace quenlory::velmor
