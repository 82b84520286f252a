// The CD launcher's choice between the installed program and the installer.
#include <gtest/gtest.h>

#include "autorun/cd_launcher.h"
#include "platform/fake/fake_processes.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

using fake::Launch;
using fake::LaunchKind;
using platform::WindowStyle;

TEST(InstallerPathTest, HasExactlyOneBackslashBeforeTheName) {
  struct Case {
    std::string folder;
    std::string path;
  };
  for (const Case& c : std::vector<Case>{{"Z:\\media\\cd", "Z:\\media\\cd\\Setup.exe"},
                                         {"C:\\", "C:\\Setup.exe"},
                                         {"Z:\\", "Z:\\Setup.exe"},
                                         {"D:\\", "D:\\Setup.exe"}})
    EXPECT_EQ(autorun::InstallerPath(c.folder), c.path) << c.folder;
}

class CdLauncherTest : public ::testing::Test {
 protected:
  // The program folder is set before the launcher runs, since the installer's path is built from
  // it. The fake records launches instead of starting anything.
  std::vector<Launch> run(const std::string& launcherFolder) {
    processes.setProgramFolder(launcherFolder);
    autorun::RunAutorun(files, processes);
    return processes.launches();
  }
  // The whole list is compared, so a test that uses this also proves that exactly one launch took
  // place, in a normal window.
  static std::vector<Launch> Started(const std::string& path) {
    return {{LaunchKind::Program, path, WindowStyle::Normal}};
  }

  // Declared before files, which is built from its path: members are initialised in the order of
  // declaration.
  TempFolder drive;
  platform::posix::PosixFileSystem files{platform::posix::DriveMap{drive.path()}};
  fake::FakeProcessLauncher processes;
};

TEST_F(CdLauncherTest, StartsTheInstalledProgramWhenItExists) {
  // The stored name differs in case from the path that is launched, so the lookup has to ignore
  // case as Windows does.
  drive.write("quenlory/VELMOR.EXE", "anything: only its existence counts");
  EXPECT_EQ(run("Z:\\media\\cd"), Started("C:\\Quenlory\\Velmor.exe"));
}

TEST_F(CdLauncherTest, StartsTheInstallerBesideItselfOtherwise) {
  drive.makeFolder("Quenlory/Velmor.exe");  // a folder is not the program
  EXPECT_EQ(run("Z:\\media\\cd"), Started("Z:\\media\\cd\\Setup.exe"));
}

TEST_F(CdLauncherTest, FromTheRootOfADriveTheInstallerHasOneBackslash) {
  EXPECT_EQ(run("C:\\"), Started("C:\\Setup.exe"));
}

TEST_F(CdLauncherTest, AProgramThatCannotStartIsNotReported) {
  // The drive is empty, so the installer is what fails to start. The attempt is still recorded,
  // and the launcher must neither throw nor try a second time.
  processes.setResult(false);
  EXPECT_NO_THROW(run("Z:\\media\\cd"));
  EXPECT_EQ(processes.launches().size(), 1u);
}

}  // namespace
}  // namespace quenlory::testing
