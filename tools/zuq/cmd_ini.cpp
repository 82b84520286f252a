// zuq ini read FILE SECTION KEY / zuq ini write FILE SECTION KEY VALUE
#include <ostream>

#include "common/ini.h"
#include "common/private_profile.h"
#include "tools/zuq/command.h"
#include "tools/zuq/tool_platform.h"

namespace quenlory::zuq {

namespace {

int IniRead(CommandContext& c) {
  ToolPlatform tool;
  const std::string file = tool.windowsPathOf(c.args[0]);
  c.out << common::ReadIni(tool.files(), file, c.args[1], c.args[2]) << "\n";
  return kOk;
}

int IniWrite(CommandContext& c) {
  ToolPlatform tool;
  const std::string file = tool.windowsPathOf(c.args[0]);
  // WriteIni's own callers ignore a failed write; a person running the tool
  // is told.
  if (!common::WritePrivateProfileString(tool.files(), c.args[1], c.args[2], c.args[3], file)) {
    c.err << "zuq: could not write " << c.args[2] << " into [" << c.args[1] << "] of " << c.args[0] << "\n";
    return kFailed;
  }
  return kOk;
}

}  // namespace

std::vector<Command> IniCommands() {
  return {
      {{"ini", "read"}, "FILE SECTION KEY", "print the value of KEY in SECTION of the INI file FILE", IniRead, 3, 3},
      {{"ini", "write"}, "FILE SECTION KEY VALUE", "set KEY in SECTION of FILE to VALUE, keeping the rest", IniWrite,
       4, 4},
  };
}

}  // namespace quenlory::zuq
