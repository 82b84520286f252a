// zuq ini read FILE SECTION KEY / zuq ini write FILE SECTION KEY VALUE
#include <optional>
#include <ostream>
#include <string>

#include "common/ini.h"
#include "common/private_profile.h"
#include "tools/zuq/command.h"
#include "tools/zuq/file_reasons.h"
#include "tools/zuq/tool_platform.h"

namespace quenlory::zuq {

namespace {

int IniRead(CommandContext& c) {
  ToolPlatform tool;
  const std::string file = tool.windowsPathOf(c.args[0]);
  // The programs read an unreadable file as empty values; a person is told which it was.
  if (const std::optional<std::string> why = WhyUnreadable(tool.files(), file, common::kMaxProfileBytes)) {
    c.err << "zuq: " << c.args[0] << ": " << *why << "\n";
    return kFailed;
  }
  const std::optional<std::string> text = tool.files().readFile(file, common::kMaxProfileBytes);
  if (!text || !common::ProfileLookup(*text, c.args[1], c.args[2])) {
    c.err << "zuq: " << c.args[0] << ": no key " << c.args[2] << " in section [" << c.args[1] << "]\n";
    return kFailed;
  }
  c.out << common::ReadIni(tool.files(), file, c.args[1], c.args[2]) << "\n";
  return kOk;
}

int IniWrite(CommandContext& c) {
  ToolPlatform tool;
  const std::string file = tool.windowsPathOf(c.args[0]);
  // WriteIni's own callers ignore a failed write; a person is told why.
  if (common::WritePrivateProfileString(tool.files(), c.args[1], c.args[2], c.args[3], file)) return kOk;
  c.err << "zuq: could not write " << c.args[2] << " into [" << c.args[1] << "] of " << c.args[0] << ": ";
  if (!common::ProfileUpdate("", c.args[1], c.args[2], c.args[3]))
    c.err << "the section, key or value cannot stand on one INI line\n";
  else if (const std::optional<std::string> why = WhyUnwritable(tool.files(), file, common::kMaxProfileBytes))
    c.err << *why << "\n";
  else
    c.err << "the file system refused the write (or the file would grow past " << common::kMaxProfileBytes
          << " bytes)\n";
  return kFailed;
}

}  // namespace

std::vector<Command> IniCommands() {
  return {
      {{"ini", "read"}, "FILE SECTION KEY", "print the value of KEY in SECTION of the INI file FILE", IniRead, 3, 3},
      {{"ini", "write"},
       "FILE SECTION KEY VALUE",
       "set KEY in SECTION of FILE to VALUE, keeping the rest",
       IniWrite,
       4,
       4},
  };
}

}  // namespace quenlory::zuq
