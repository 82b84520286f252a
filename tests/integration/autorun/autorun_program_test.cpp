// The built Autorun on a drive C of its own: it starts the installed program
// or the installer beside it, and ends without waiting for either.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {
namespace {

class AutorunProgramTest : public ::testing::Test {
 protected:
  // A stand-in program: it leaves a marker saying who it is, then stays
  // until the test releases it or its drive is gone.
  void writeStandIn(const std::string& relative, const std::string& name) {
    const std::string marker = drive / "started";
    const std::string release = drive / "release";
    drive.write(relative, "#!/bin/sh\nexec >/dev/null 2>&1\necho " + name + " > '" + marker + ".new'\nmv '" + marker +
                              ".new' '" + marker + "'\nwhile [ -d '" + drive.path() + "' ] && [ ! -e '" + release +
                              "' ]; do sleep 0.05; done\n");
    ASSERT_EQ(chmod((drive / relative).c_str(), 0755), 0);
  }

  // Runs the launcher with this drive C and returns its exit status.
  int runAutorun(const std::string& program) { return RunProgram(program, {{"QUENLORY_DRIVE_C", drive.path()}}); }

  // Who started, once the stand-in has said so.
  std::string started() {
    return WaitUntil([&] { return drive.exists("started"); }) ? drive.read("started") : "(nothing started)";
  }

  ~AutorunProgramTest() override { drive.write("release", ""); }

  TempFolder drive;
};

TEST_F(AutorunProgramTest, StartsTheInstalledProgramAndDoesNotWaitForIt) {
  writeStandIn("Quenlory/Velmor.exe", "velmor");

  // The stand-in runs until the test ends: a launcher that waited for it
  // would never return here.
  ASSERT_EQ(runAutorun(AUTORUN_PATH), 0);

  EXPECT_EQ(started(), "velmor\n");
}

TEST_F(AutorunProgramTest, FromTheRootOfADriveStartsTheInstallerLyingThere) {
  writeStandIn("Setup.exe", "setup");
  std::filesystem::copy_file(AUTORUN_PATH, drive / "Autorun.exe");

  ASSERT_EQ(runAutorun(drive / "Autorun.exe"), 0);

  EXPECT_EQ(started(), "setup\n");
}

}  // namespace
}  // namespace quenlory::testing
