// Installing the built course CD: every folder the installer copies is on
// it, and the course's own batch file prepares the installed copy and its
// shortcut before the installer places that.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

#include "common/ini.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

class InstallCourseCdTest : public SetupTest {
 protected:
  InstallCourseCdTest() {
    fakes.processes.setProgramFolder(files.windowsPath(COURSE_CD));
    start();
  }
  // What the installer's start of "Setup.bat" does on this machine, waited for.
  int runInstalledBatch() {
    const std::string command = "cd '" + drive.path() + "/Quenlory' && /bin/sh setup.bat";
    return std::system(command.c_str());
  }
};

TEST_F(InstallCourseCdTest, InstallsWithoutErrorsAndTheBatchFilePreparesTheShortcut) {
  form().Command1.onClick();
  EXPECT_TRUE(errors().empty()) << errors()[0].text;
  EXPECT_EQ(files.readFile("C:\\Quenlory\\setup.bat", 1 << 16), files.readFile(files.windowsPath(COURSE_CD) + "\\setup.ba", 1 << 16));
  ASSERT_TRUE(files.setAttributes("C:\\Quenlory\\Data\\ZuQ.ini", {.readOnly = true}));  // as from a disc

  ASSERT_EQ(runInstalledBatch(), 0);
  fakes.toolkit.advance(9000);
  fakes.toolkit.advance(2000);

  EXPECT_EQ(common::ReadIni(files, "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "URLPath"),
            files.windowsPath(COURSE_CD) + "\\");
  const std::string shortcut = drive.read("users/learner/Desktop/Velmor.desktop");
  EXPECT_NE(shortcut.find("\nExec=\"" + drive.path() + "/Quenlory/Velmor.exe\"\n"), std::string::npos) << shortcut;
  EXPECT_EQ(drive.read("users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop"), shortcut);
  for (const char* gone : {"setup.ba", "setup.bat", "Velmor.lnk", "autorun.inf", "Autorun.exe"})
    EXPECT_FALSE(isInstalled(gone)) << gone;
  EXPECT_EQ(form().Label2.caption.get(), "Tavenmoor 4 is now installed");
}

}  // namespace
}  // namespace quenlory::testing
