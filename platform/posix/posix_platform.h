// Every posix service, built from the process environment for main().
#pragma once

#include "platform/posix/curl_http.h"
#include "platform/posix/drive_map.h"
#include "platform/posix/environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_system_folders.h"
#include "platform/posix/posix_user_settings.h"

namespace quenlory::platform::posix {

struct PosixServices {
  PosixServices()
      : drives(DriveMapFromEnvironment()),
        driveReady(PrepareDriveC(drives)),
        files(drives),
        processes(files, LauncherSetupFromProcess()),
        userSettings(XdgConfigHome()),
        systemFolders(files, DesktopFoldersFromEnvironment()) {}
  PosixServices(const PosixServices&) = delete;
  PosixServices& operator=(const PosixServices&) = delete;

  DriveMap drives;
  bool driveReady;  // false when drive C's folder could not be made
  PosixFileSystem files;
  PosixProcessLauncher processes;
  PosixUserSettingsStore userSettings;
  CurlHttpClient http;
  PosixSystemFolders systemFolders;
};

}  // namespace quenlory::platform::posix
