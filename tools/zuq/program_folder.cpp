#include "tools/zuq/program_folder.h"

#include <filesystem>

#include "common/folder_text.h"
#include "tools/zuq/tool_platform.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"

namespace quenlory::zuq {

bool OpenProgram(ToolPlatform& tool, velmor::Program& program, const std::string& appFolder, std::ostream& err,
                 TitleScreen titleScreen) {
  std::error_code ec;
  if (!std::filesystem::is_directory(appFolder, ec)) {
    err << "zuq: " << appFolder << " is not a folder\n";
    return false;
  }
  tool.setProgramFolder(tool.windowsPathOf(appFolder));
  velmor::InitPaths(program);
  velmor::InitTempPagePaths(program);
  // Pages are deciphered into the run's own folder: the course's may be a read-only
  // CD or an installed copy in use, and two runs would delete each other's pages.
  const std::string scratchHost = tool.scratchFolder();
  if (scratchHost.empty()) {
    err << "zuq: cannot make a temporary folder\n";
    return false;
  }
  const std::string scratch = tool.windowsPathOf(scratchHost);
  program.state.TempPage = common::JoinFolder(scratch, "oop.htm");
  program.state.TempPage2 = common::JoinFolder(scratch, "oop2.htm");
  if (titleScreen == TitleScreen::CreatedWithoutLoad) program.Form4.createWithoutLoad();
  return true;
}

}  // namespace quenlory::zuq
