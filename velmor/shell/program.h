// The courseware's run: its platform, its one ProgramState and its windows.
// The operations of every module are free functions over a Program.
#pragma once

#include "platform/api/platform.h"
#include "velmor/content/pack_index.h"
#include "velmor/exercises/frm_special.h"
#include "velmor/index/form2_menu_window.h"
#include "velmor/index/form3_lesson_index.h"
#include "velmor/shell/form1_lesson_window.h"
#include "velmor/shell/form4_title_screen.h"
#include "velmor/shell/help_window.h"
#include "velmor/shell/lazy_window.h"
#include "velmor/shell/program_state.h"
#include "velmor/words/form5_translation_popup.h"

namespace quenlory::velmor {

struct Program {
  explicit Program(platform::Platform& p) : platform(p) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Platform& platform;
  ProgramState state;
  PackIndexCache PackIndexes;  // ExtractFromPack's index of each archive
  int ExerciseBoardOpenings = 0;  // how often ShowExerciseBoard opened the board
  int MessagesOpen = 0;  // message boxes waiting for the learner (ShowMessage)

  LazyWindow<velmor::Form1> Form1{*this};  // the lesson window
  LazyWindow<velmor::Form2> Form2{*this};  // the menu window
  LazyWindow<velmor::Form3> Form3{*this};  // the lesson index
  LazyWindow<velmor::Form4> Form4{*this};  // the title screen
  LazyWindow<velmor::Form5> Form5{*this};  // the translation popup
  LazyWindow<velmor::FormHelp> FormHelp{*this};  // the help page, where the desktop cannot open it
  LazyWindow<velmor::FrmSpecial> FrmSpecial{*this};  // the exercise board
};

}  // namespace quenlory::velmor
