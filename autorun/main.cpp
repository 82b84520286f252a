// Autorun: no window, no arguments; it starts one program and ends.
#include "autorun/cd_launcher.h"
#include "platform/posix/drive_map.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_processes.h"

int main() {
  using namespace quenlory::platform::posix;
  // Only looks: drive C is not prepared, nothing is created.
  PosixFileSystem files(DriveMapFromEnvironment());
  PosixProcessLauncher processes(files, LauncherSetupFromProcess());
  quenlory::autorun::RunAutorun(files, processes);
  return 0;
}
