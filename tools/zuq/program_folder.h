// The opening every zuq command makes that runs the courseware on a program
// folder from the command line (settings, lesson, fetch, --app); use it for new ones.
#pragma once

#include <ostream>
#include <string>

namespace quenlory::velmor {
struct Program;
}

namespace quenlory::zuq {

class ToolPlatform;

// What OpenProgram does with the title screen (Form4), whose load is the whole startup.
enum class TitleScreen {
  Untouched,           // the command touches no window that needs it
  CreatedWithoutLoad,  // made without its load, so that LoadSettings may write its labels
};

// Makes `program` a courseware in the host folder appFolder: its Windows path is
// the program folder, InitPaths and InitTempPagePaths have run with TempPage and
// TempPage2 in the tool's scratch folder (the course is never written); settings
// are the caller's to load. False, with "zuq: APPDIR is not a folder" on err, when
// it is not a folder. `program` must run on tool.platform().
bool OpenProgram(ToolPlatform& tool, velmor::Program& program, const std::string& appFolder, std::ostream& err,
                 TitleScreen titleScreen = TitleScreen::Untouched);

}  // namespace quenlory::zuq
