#include "velmor/session/program_paths.h"

#include "common/folder_text.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

void InitPaths(Session& p) {
  p.state.AppFolder = common::WithTrailingBackslash(p.platform.processes.programFolder());
  // No links in an installed course (drive C refuses them; this covers a
  // program run from elsewhere).
  p.platform.files.refuseLinksBelow(p.state.AppFolder);
}

void InitTempPagePaths(Session& p) {
  const std::string programFolder = p.platform.processes.programFolder();
  p.state.TempPage = common::JoinFolder(programFolder, "m1\\oop.htm");
  p.state.TempPage2 = common::JoinFolder(programFolder, "m1\\oop2.htm");
}

std::string ProgramPath(const Session& p, std::string_view relative) {
  return common::JoinFolder(p.state.AppFolder, relative);
}

}  // namespace quenlory::velmor
