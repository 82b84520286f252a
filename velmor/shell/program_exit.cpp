#include "velmor/shell/program_exit.h"

#include "common/failures.h"
#include "velmor/index/temp_page_cleanup.h"
#include "velmor/session/companion_flags.h"
#include "velmor/shell/display_mode.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace quenlory::velmor {

void BeginExit(Program& p) {
  p.Form1->Timer1.enabled = true;
  if (p.state.PageWindowLoaded) p.Form1->window.hide();
  if (p.state.IndexWindowLoaded) p.Form3->window.hide();
  p.Form4->window.hide();
  // Tested first because -> on a LazyWindow would create the form just to hide it.
  if (p.FormHelp.loaded()) p.FormHelp->window.hide();
}

void ExitProgram(Program& p) {
  ProgramState& s = p.state;
  // A message box's loop runs above the handler that opened it: that
  // window is unloaded only once the box is gone.
  if (s.Busy || p.MessagesOpen > 0) {
    BeginExit(p);
    return;
  }
  if (s.IndexWindowLoaded) p.Form3.unload();
  p.Form4.unload();
  if (!s.RealMode) ClearFile(p, true, p.Form1->mp1);
  if (s.PageWindowLoaded) p.Form1.unload();
  if (s.ResolutionChanged) SetScreenResolution(p, s.OriginalScreenWidth, s.OriginalScreenHeight);
  p.Form5.unload();
  p.FormHelp.unload();
  DeleteTempPages(p);
  SaveCompanionFlag(p, common::kCompanionNothing, true);
  p.platform.toolkit.endProgram();
}

}  // namespace quenlory::velmor
