/*
 * Chooses between two programs with one file check and hands the full path to the process
 * launcher.
 */
#include "autorun/cd_launcher.h"

#include "common/folder_text.h"
#include "platform/api/file_system.h"
#include "platform/api/processes.h"

namespace quenlory::autorun {

std::string InstallerPath(const std::string& launcherFolder) {
  // "D:\" gives "D:\Setup.exe" and "D:\Disc" gives "D:\Disc\Setup.exe".
  return common::WithTrailingBackslash(launcherFolder) + "Setup.exe";
}

void RunAutorun(platform::FileSystem& files, platform::ProcessLauncher& processes) {
  const std::string installed(kInstalledProgram);
  if (files.fileExists(installed))
    processes.startProgram(installed, platform::WindowStyle::Normal);
  else
    processes.startProgram(InstallerPath(processes.programFolder()), platform::WindowStyle::Normal);
}

}  // namespace quenlory::autorun
