// Starting programs, documents and folders on the Linux desktop; the window
// style is ignored (the window manager decides).
#pragma once

#include <string>

#include "platform/api/file_system.h"
#include "platform/api/processes.h"

namespace quenlory::platform::posix {

struct LauncherSetup {
  std::string hostProgramFolder;  // the running program's folder on the host
  std::string opener;             // opens documents and folders: xdg-open; empty when none
  std::string startingProcess;    // the program that started this one; empty when none said so
};

// The folder of /proc/self/exe, xdg-open found on $PATH and the starter
// that the environment names.
LauncherSetup LauncherSetupFromProcess();

class PosixProcessLauncher final : public ProcessLauncher {
 public:
  // Paths are translated by `files`, which must outlive the launcher.
  PosixProcessLauncher(FileSystem& files, LauncherSetup setup);

  std::string programFolder() override;
  // Runs directly in its own folder; a ".bat" file (any case) by /bin/sh.
  bool startProgram(const std::string& path, WindowStyle style) override;
  bool openDocument(const std::string& path, WindowStyle style) override;
  bool openFolder(const std::string& path, WindowStyle style) override;
  std::string ownProcess() override;
  bool processRunning(const std::string& process) override;
  std::string startingProcess() override;

 private:
  FileSystem& files_;
  LauncherSetup setup_;
};

}  // namespace quenlory::platform::posix
