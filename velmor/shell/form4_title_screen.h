// Form4, the title screen; its load step is the whole startup.
#pragma once

#include <cstdint>
#include <string>

#include "platform/api/ui/window.h"

namespace quenlory::velmor {

struct Program;

// The title movie's language buttons and the language files they choose.
struct LanguageButton {
  const char* command;
  std::int16_t language;
};
inline constexpr LanguageButton kLanguageButtons[] = {{"e", 1}, {"t", 8}};
// The language a button's command chooses, 0 for none; the button of a language, "" for none.
std::int16_t LanguageOfButton(const std::string& command);
std::string ButtonOfLanguage(std::int32_t language);

// What the title movie asked for, carried out by Timer1 outside the movie's event.
enum class TitleAction { None = 0, OpenIndex = 1, Exit = 2, OpenHelp = 3 };

class Form4 {
 public:
  explicit Form4(Program& program);
  // The startup sequence.
  void load();
  void unload() {}

  // False when the startup found the title movie unplayable and began the exit.
  bool startupCompleted() const { return startupCompleted_; }

  ui::Window window;
  ui::Frame& Frame1;
  ui::Picture& Image1;
  ui::Movie& Flash1;  // the title movie: sends the title commands
  ui::Movie& Flash2;
  ui::Movie& F1;
  ui::Label& Label1;  // institute
  ui::Label& Label2;  // rights notice
  ui::Label& Label4;  // shadow of the product name, drawn under Label3
  ui::Label& Label3;  // product name
  ui::Label& Label5;  // university
  ui::Label& Label6;
  ui::Label& Label8;  // the programme title in the chosen language (hidden)
  ui::Label& Label9;  // the language edition caption (hidden)
  ui::Timer& Timer1;  // runs PendingTitleAction

  TitleAction PendingTitleAction = TitleAction::None;

  void Flash1_FSCommand(const std::string& command);
  void Timer1_Timer();
  void Label3_Click();

 private:
  Program& program_;
  bool startupCompleted_ = false;
};

}  // namespace quenlory::velmor
