// Installing the built course CD: every folder the installer copies is on
// it, nothing of it is run, and the launcher the installer writes itself is
// one that desktop-file-validate accepts.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "common/ini.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

// desktop-file-validate's words on the file; empty when it accepts it.
std::string DesktopFileValidate(const TempFolder& scratch, const std::string& entry) {
  const std::string out = scratch / "validate.out";
  // Single quotes keep spaces and dollar signs from the shell, so neither path may contain a
  // single quote itself. Both output streams go to the file because std::system returns just a
  // status.
  const std::string command = "desktop-file-validate '" + entry + "' > '" + out + "' 2>&1";
  const int status = std::system(command.c_str());
  std::string words = scratch.read("validate.out");
  // A failure without output still needs words, since an empty result means acceptance. Output
  // with status 0, such as a warning, is returned too and fails the test.
  if (status != 0 && words.empty()) words = "desktop-file-validate failed with status " + std::to_string(status);
  return words;
}

class InstallCourseCdTest : public SetupTest {
 protected:
  InstallCourseCdTest() {
    // The program folder is set before start(), so the setup has the built CD as its source from
    // the beginning.
    fakes.processes.setProgramFolder(files.windowsPath(COURSE_CD));
    start();
  }
  TempFolder scratch;
};

TEST_F(InstallCourseCdTest, InstallsWithoutErrorsRunningNothingAndWritesAValidLauncher) {
  installAndWait();

  // The message after << is evaluated only when the expectation fails, so errors()[0] is not
  // touched on an empty list.
  EXPECT_TRUE(errors().empty()) << errors()[0].text;
  EXPECT_TRUE(fakes.processes.launches().empty());
  EXPECT_EQ(common::ReadIni(files, "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "URLPath"),
            files.windowsPath(COURSE_CD) + "\\");
  for (const char* entryFile :
       {"users/learner/Desktop/Velmor.desktop", "users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop"}) {
    SCOPED_TRACE(entryFile);
    const std::string entry = drive.read(entryFile);
    // The line breaks at both ends make this match a whole line, so extra arguments after the
    // program would fail it. Exec has its path in quotes, Icon does not.
    EXPECT_NE(entry.find("\nExec=\"" + drive.path() + "/Quenlory/Velmor.exe\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + drive.path() + "/Quenlory/Data/velmor.png\n"), std::string::npos) << entry;
    EXPECT_EQ(access((drive / entryFile).c_str(), X_OK), 0);
    EXPECT_EQ(DesktopFileValidate(scratch, drive / entryFile), "");
  }
  for (const char* program : {"Velmor.exe", "Vesk.exe"})
    EXPECT_EQ(access((drive / ("Quenlory/" + std::string(program))).c_str(), X_OK), 0) << program;
  for (const char* gone : {"setup.ba", "setup.bat", "Velmor.lnk", "autorun.inf", "Autorun.exe"})
    EXPECT_FALSE(isInstalled(gone)) << gone;
  EXPECT_EQ(form().Label2.caption.get(), "Tavenmoor 4 is now installed");
}

}  // namespace
}  // namespace quenlory::testing
