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

// The launcher's folder + "Setup.exe", one backslash between, also at a root.
std::string InstallerPath(const std::string& launcherFolder);

// Starts the installed program or the installer; errors are ignored.
void RunAutorun(platform::FileSystem& files, platform::ProcessLauncher& processes);

}  // namespace quenlory::autorun
