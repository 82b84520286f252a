// Form3, the lesson index: the index page whose links open lessons, the way
// back, the exit and the credit lines.
#pragma once

#include <string>

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Session;

class Form3 {
 public:
  explicit Form3(Session& program);
  void load();
  void unload();

  ui::Window window;
  ui::Browser& WB1;
  ui::Label& Label1;    // product name: back to the title screen
  ui::Label& Command2;  // exit
  ui::Label& Command1;  // back to the page last shown; hidden until a lesson was chosen
  // The buttons' words in English, on their faces under the Arabic.
  ui::Label& Command2English;
  ui::Label& Command1English;
  ui::Label& Label2;  // credit heading
  ui::Label& Label3;  // author
  ui::Label& Label4;  // level caption
  ui::Timer& Timer1;  // deletes the deciphered page files

  void WB1_BeforeNavigate2(const std::string& url, bool& cancel);
  void WB1_DocumentComplete();
  void Label1_Click();
  void Command1_Click();
  void Command2_Click();
  // Closed from outside (Alt+F4): back to the page last shown, as Command1;
  // before any lesson was chosen, the exit, as Command2.
  void Form_Close();
  void Form_MouseMove();
  void Command_MouseMove(ui::Label& command);
  // Shows Command1, the way back to the page last shown.
  void ShowCommand1();
  void Timer1_Timer();

 private:
  ui::Label& englishOf(const ui::Label& command);
  void setHighlight(ui::Label& command, bool on);

  Session& program_;
};

}  // namespace quenlory::velmor
