// The bundle of posix services, built from a fake environment.
#include <gtest/gtest.h>

#include <string>

#include "platform/posix/posix_platform.h"
#include "tests/integration/posix/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

TEST(PosixServices, EveryServiceUsesTheEnvironmentsFolders) {
  TempFolder root;
  ScopedEnvironment environment;
  // The variables are set before the services are built, because those take their folders from the
  // environment.
  environment.set("HOME", root / "home");
  environment.set("QUENLORY_DRIVE_C", root / "drive_c");
  environment.set("XDG_CONFIG_HOME", root / "config");
  environment.set("XDG_DATA_HOME", std::nullopt);

  platform::posix::PosixServices services;
  EXPECT_TRUE(services.driveReady);
  // The test never makes this folder, so it exists because building the services prepared the
  // drive.
  EXPECT_TRUE(services.files.folderExists("C:\\WINDOWS\\Fonts"));
  EXPECT_EQ(services.files.hostPath("C:\\windows"), root / "drive_c/windows");
  ASSERT_TRUE(services.userSettings.saveSetting("zuq\\Orlendis", "Flags", "Loading", "1"));
  EXPECT_TRUE(root.exists("config/zuq/Orlendis.ini"));
  // With XDG_DATA_HOME unset the menu folder falls back to .local/share under HOME. That home lies
  // beside drive_c, not inside it.
  EXPECT_EQ(services.systemFolders.specialFolder(platform::CSIDL_PROGRAMS),
            services.files.windowsPath(root / "home/.local/share/applications"));
  // The running test program lies outside the temporary drive C, so its folder is given on drive
  // Z.
  EXPECT_EQ(services.processes.programFolder().substr(0, 3), "Z:\\");
}

}  // namespace
}  // namespace quenlory::testing
