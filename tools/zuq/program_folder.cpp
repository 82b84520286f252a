#include "tools/zuq/program_folder.h"

#include <filesystem>

#include "tools/zuq/tool_platform.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_paths.h"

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
  if (titleScreen == TitleScreen::CreatedWithoutLoad) program.Form4.createWithoutLoad();
  return true;
}

}  // namespace quenlory::zuq
