/*
 * Switches the screen to a given size, with the hourglass up meanwhile.
 */
#include "velmor/shell/display_mode.h"

#include "velmor/shell/program.h"

namespace quenlory::velmor {

void SetScreenResolution(Program& p, std::int32_t width, std::int32_t height) {
  ProgramState& s = p.state;
  platform::Display& display = p.platform.display;
  // Each call fills the same record, and the loop ends at the first mode number that is refused.
  for (int mode = 0; display.enumDisplaySettings(mode, s.DisplayModeRecord); ++mode) {
  }
  p.platform.toolkit.setMousePointer(ui::MousePointer::Hourglass);
  // Marks width and height as the fields to change.
  s.DisplayModeRecord.fields = platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT;
  s.DisplayModeRecord.pixelWidth = static_cast<std::uint32_t>(width);
  s.DisplayModeRecord.pixelHeight = static_cast<std::uint32_t>(height);
  display.changeDisplaySettings(s.DisplayModeRecord, 0);
  p.platform.toolkit.setMousePointer(ui::MousePointer::Default);
}

}  // namespace quenlory::velmor
