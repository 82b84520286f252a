// Every platform service a program uses, handed to it in one bundle.
#pragma once

#include "platform/api/display.h"
#include "platform/api/file_system.h"
#include "platform/api/http.h"
#include "platform/api/processes.h"
#include "platform/api/system_folders.h"
#include "platform/api/ui/toolkit.h"
#include "platform/api/user_settings.h"

namespace quenlory::platform {

struct Platform {
  FileSystem& files;
  ProcessLauncher& processes;
  UserSettingsStore& userSettings;
  HttpClient& http;
  Display& display;
  SystemFolders& systemFolders;
  ui::Toolkit& toolkit;
};

}  // namespace quenlory::platform
