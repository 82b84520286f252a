// Form1 of Setup, the installer window: its controls as designed. The window
// has no close box; it is left only through Command2.
#pragma once

#include "platform/api/ui/window.h"

namespace quenlory::setup {

struct Installer;

class Form1 {
 public:
  explicit Form1(Installer& installer);
  void load();

  ui::Window window;
  ui::Label& Label1;                 // header band
  ui::Label& Label3;                 // title on the band
  ui::Label& Label2;                 // status line
  ui::Label& Label4;                 // the file being copied
  ui::Label& Label5;                 // decorative caption
  ui::ControlArray<ui::Line> Line1;  // separator, two lines
  ui::CheckBox& Check1;              // start the program when leaving
  ui::CommandButton& Command1;       // "Install"
  ui::CommandButton& Command2;       // "Exit", later "Run" or "Close"
  ui::Timer& Timer1;                 // drives the steps after copying; its tag is the step
  ui::Timer& Timer2;                 // counts the wait after the batch file down
  ui::FileListBox& File1;            // lists one source folder, out of sight

 private:
  void designLines();
};

}  // namespace quenlory::setup
