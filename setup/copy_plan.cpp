/*
 * Decides what the installer will copy and whether it fits, before any file is copied. PlanCopy
 * walks the fixed folder rows, lists each source folder through the form's File1 box and keeps the
 * names worth copying; OversizedFile then measures that plan and returns a refusal text or
 * nothing. The copy step works from the same plan, so what was measured is what gets copied.
 * Left-out names are added to the installer's log, which therefore has to be cleared before
 * planning, not after.
 */
#include "setup/copy_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/failures.h"
#include "common/text.h"
#include "setup/cd_bounds.h"
#include "setup/file_steps.h"
#include "setup/install_folders.h"
#include "setup/installer.h"

namespace quenlory::setup {

using common::Step;

namespace {

// Code from whoever made the CD: never run, never installed.
bool IsCdScriptOrLauncher(const std::string& name) {
  const std::string lower = common::ToLowerAscii(name);
  return lower == "setup.ba" || lower == "setup.bat" || lower == "velmor.lnk";
}

// A row's files to copy: all but Setup and the CD's script and shortcut
// (which are logged).
std::vector<std::string> FilesToCopy(Installer& in, const std::string& source) {
  in.Form1.File1.path = source;
  std::vector<std::string> names;
  for (const std::string& name : in.Form1.File1.items()) {
    // Skipped without a log line, so a CD whose only omission is Setup itself still gets the log's
    // "Every file was installed."
    if (common::ToLowerAscii(name) == "setup.exe") continue;
    if (!IsPlainFileName(name))
      Log(in, "Not installed: a name in " + source + " that is not one file name");
    else if (IsCdScriptOrLauncher(name))
      Log(in, "Not installed: " + source + "\\" + name +
                  " (the installer writes its own launcher and runs nothing from the CD)");
    else
      names.push_back(name);
  }
  return names;
}

}  // namespace

void Log(Installer& in, const std::string& line) { in.log.push_back(line); }

std::vector<RowCopy> PlanCopy(Installer& in, const std::string& ownFolder) {
  std::vector<RowCopy> plan;
  for (const InstallFolder& row : kInstallFolders) {
    RowCopy copy{.target = std::string(row.target), .source = ownFolder + std::string(row.sourceSuffix), .names = {}};
    Step([&] {
      if (!in.platform.files.folderExists(copy.source)) return;
      copy.names = FilesToCopy(in, copy.source);
      for (const std::string& name : in.platform.files.listOtherEntries(copy.source))
        Log(in, "Not installed: " + copy.source + "\\" + name + " (a link, or not a regular file)");
    });
    // A row whose source folder is missing is planned too, with no names: CopyInstallFolder then
    // tells the user that the path was not found.
    plan.push_back(std::move(copy));
  }
  return plan;
}

std::optional<std::string> OversizedFile(Installer& in, const std::vector<RowCopy>& plan) {
  std::uint64_t total = 0;
  for (const RowCopy& row : plan)
    for (const std::string& name : row.names) {
      const std::string path = row.source + "\\" + name;
      const std::uint64_t size = in.platform.files.fileSize(path).value_or(0);
      const FileBound bound = CdFileBound(name);
      if (size > bound.bytes)
        return path + " is larger than " + std::string(bound.what) + " may be (" + BoundText(bound.bytes) + ")";
      total += size;
      // Exactly the limit still passes: 4095 MiB so far plus a 1 MiB file goes on, plus a 2 MiB
      // file is refused.
      if (total > kMaxCdTotalBytes) return "The files of the CD come to more than " + BoundText(kMaxCdTotalBytes);
    }
  return std::nullopt;
}

}  // namespace quenlory::setup
