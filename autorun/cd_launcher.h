// The CD launcher: the installed program when it is there, else the
// installer beside the launcher. Nothing started is waited for.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::platform {
class FileSystem;
class ProcessLauncher;
}  // namespace quenlory::platform

namespace quenlory::autorun {

inline constexpr std::string_view kInstalledProgram = "C:\\Quenlory\\Velmor.exe";

// The launcher's folder + "Setup.exe", with exactly one backslash between
// them, also at the root of a drive.
std::string InstallerPath(const std::string& launcherFolder);

// Starts the installed program or the installer. Errors are not reported:
// a program that cannot start is simply not started.
void RunAutorun(platform::FileSystem& files, platform::ProcessLauncher& processes);

}  // namespace quenlory::autorun
