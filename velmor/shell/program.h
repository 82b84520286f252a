// The courseware's run: the modules' Session plus the shell's own windows and
// the operations behind the Session's.
#pragma once

#include "platform/api/platform.h"
#include "velmor/exercises/frm_special.h"
#include "velmor/index/form2_menu_window.h"
#include "velmor/index/form3_lesson_index.h"
#include "velmor/session/lazy_window.h"
#include "velmor/session/session.h"
#include "velmor/shell/form4_title_screen.h"
#include "velmor/shell/help_window.h"
#include "velmor/words/form1_lesson_window.h"
#include "velmor/words/form5_translation_popup.h"

namespace quenlory::velmor {

struct Program final : Session {
  explicit Program(platform::Platform& p) : Session(p) {}

  LazyWindow<velmor::Form4, Program> Form4{*this};        // the title screen
  LazyWindow<velmor::FormHelp, Program> FormHelp{*this};  // the help page, where the desktop cannot open it

  void DecodePage(const std::string& source, std::int32_t target) override;
  std::string FetchFile(const std::string& source) override;
  void OpenCurrentPage() override;
  void BeginExit() override;
  void ExitProgram() override;
  void PrintPage() override;
  void ShowTitleScreen() override;
};

}  // namespace quenlory::velmor
