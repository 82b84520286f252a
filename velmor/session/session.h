// The run as the modules below the shell see it (the shell's Program is the
// one Session): platform, ProgramState, windows (declared only: each module
// includes the forms it touches) and the shell operations they start.
#pragma once

#include <cstdint>
#include <string>

#include "platform/api/platform.h"
#include "velmor/content/pack_index.h"
#include "velmor/session/lazy_window.h"
#include "velmor/session/program_state.h"

namespace quenlory::velmor {

class Form1;
class Form2;
class Form3;
class Form5;
class FrmSpecial;

struct Session {
  explicit Session(platform::Platform& p) : platform(p) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  virtual ~Session() = default;

  platform::Platform& platform;
  ProgramState state;
  PackIndexCache PackIndexes;     // ExtractFromPack's index of each archive
  int ExerciseBoardOpenings = 0;  // how often ShowExerciseBoard opened the board
  int MessagesOpen = 0;           // message boxes waiting for the learner (ShowMessage)

  LazyWindow<velmor::Form1> Form1{*this};            // the lesson window
  LazyWindow<velmor::Form2> Form2{*this};            // the menu window
  LazyWindow<velmor::Form3> Form3{*this};            // the lesson index
  LazyWindow<velmor::Form5> Form5{*this};            // the translation popup
  LazyWindow<velmor::FrmSpecial> FrmSpecial{*this};  // the exercise board

  // The shell's operations, as its Program carries them out (program_content.h).
  virtual void DecodePage(const std::string& source, std::int32_t target) = 0;
  virtual std::string FetchFile(const std::string& source) = 0;
  // velmor/shell/lesson_pages.h, program_exit.h, page_printing.h.
  virtual void OpenCurrentPage() = 0;
  virtual void BeginExit() = 0;
  virtual void ExitProgram() = 0;
  virtual void PrintPage() = 0;
  // Shows the title screen (Form4).
  virtual void ShowTitleScreen() = 0;
};

}  // namespace quenlory::velmor
