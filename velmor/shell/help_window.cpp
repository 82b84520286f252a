/*
 * Shows the help page, first through the desktop's own program for the file and, when that does
 * not open it, in a small window with a browser and a Close button. The window loads the page in
 * its load step, and closing only hides it.
 */
#include "velmor/shell/help_window.h"

#include "common/failures.h"
#include "platform/api/ui/design.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

constexpr const char* kHelpPage = "help\\help.htm";

}  // namespace

// Positions are in twips, 15 to the pixel: 800 x 600 is 12000 x 9000, so (12000 - 10200) / 2 = 900
// and (9000 - 8400) / 2 = 300.
FormHelp::FormHelp(Program& program)
    : window(program.platform.toolkit, "FormHelp"),
      WB1(window.add<ui::Browser>("WB1")),
      cmdClose(window.add<ui::CommandButton>("cmdClose")),
      program_(program) {
  // In the middle of the 800 x 600 screen, over the title screen.
  ui::Design(window, {.caption = "Help",
                      .back = 0x007C636C,
                      .border = ui::WindowBorder::FixedSingle,
                      .controlBox = false,
                      .showInTaskbar = false,
                      .scale = ui::ScaleMode::Pixels,
                      .left = 900,
                      .top = 300,
                      .width = 10200,
                      .height = 8400});
  ui::Place(WB1, 120, 120, 9720, 7020);
  ui::Place(cmdClose, 8625, 7290, 1215, 375);
  cmdClose.caption = "Close";
  cmdClose.onClick = [this] { window.hide(); };
  // Assigned after onClick is set, so that the window's own close request hides it too.
  window.onCloseRequest = cmdClose.onClick;
}

void FormHelp::load() {
  common::Step([&] { WB1.navigate2(ProgramPath(program_, kHelpPage)); });
}

void OpenHelp(Program& p) {
  bool opened = false;
  // A call that fails before the assignment leaves opened false and so leads to the fallback
  // window, as a returned false does.
  common::Step(
      [&] { opened = p.platform.processes.openDocument(ProgramPath(p, kHelpPage), platform::WindowStyle::Normal); });
  if (opened) return;
  FormHelp& help = p.FormHelp.get();
  help.window.show();
  help.window.setFocus();
}

}  // namespace quenlory::velmor
