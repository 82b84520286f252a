// Every fake service in one place, bundled as the Platform a program takes.
// Files are real: the test passes the file system (a temporary drive C).
#pragma once

#include "platform/api/platform.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_system_folders.h"
#include "platform/fake/fake_toolkit.h"
#include "platform/fake/fake_user_settings.h"

namespace quenlory::fake {

struct FakeServices {
  explicit FakeServices(platform::FileSystem& fileSystem) : files(fileSystem), toolkit(fileSystem) {}
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  platform::FileSystem& files;
  FakeProcessLauncher processes;
  FakeUserSettingsStore userSettings;
  FakeHttpClient http;
  FakeDisplay display;
  FakeSystemFolders systemFolders;
  FakeToolkit toolkit;
  // Refers to the members above.
  platform::Platform platform{files, processes, userSettings, http, display, systemFolders, toolkit};
};

}  // namespace quenlory::fake
