// The opening every zuq command makes that runs the courseware's code on a
// program folder named on the command line (zuq settings, lesson, fetch, the
// content commands' --app): use it for each new such command.
#pragma once

#include <ostream>
#include <string>

namespace quenlory::velmor {
struct Program;
}

namespace quenlory::zuq {

class ToolPlatform;

// What OpenProgram does with the title screen (Form4), whose load step is
// the courseware's whole startup.
enum class TitleScreen {
  Untouched,           // the command touches no window that needs it
  CreatedWithoutLoad,  // made without its load, so that LoadSettings may write its labels
};

// Makes `program` a courseware lying in the host folder appFolder: the tool's
// program folder is that folder's Windows path, and InitPaths and
// InitTempPagePaths have run, with TempPage and TempPage2 moved into the
// tool's own scratch folder (the course's folder is never written for
// them); settings are not read (LoadSettings,
// LoadContentSettings are the caller's next steps). False, with
// "zuq: APPDIR is not a folder" on err, when appFolder is not a folder.
// `program` must run on tool.platform().
bool OpenProgram(ToolPlatform& tool, velmor::Program& program, const std::string& appFolder, std::ostream& err,
                 TitleScreen titleScreen = TitleScreen::Untouched);

}  // namespace quenlory::zuq
