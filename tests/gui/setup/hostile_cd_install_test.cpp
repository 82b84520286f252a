// A hostile course CD installed as a learner would: Autorun starts the built
// Setup from the CD, and the user's mouse clicks "Install" on the test's own
// X screen. The CD carries a script, a launcher with a command, links to
// files and folders outside, a FIFO and a name with a line end; the
// installer runs none of it, copies no link, writes its own launcher, which
// desktop-file-validate accepts, and the learner's other files stay as they
// were.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/setup/course_cd_copy.h"
#include "tests/gui/setup/installer_clicks.h"
#include "tests/support/child_process.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;

class HostileCdInstallTest : public ::testing::Test {
 protected:
  // The installer has no close box; the test ends the one it had started.
  ~HostileCdInstallTest() override {
    KillProcessesRunning(cd / "Setup.exe");
    WaitUntil([&] { return ProcessesRunning(cd / "Setup.exe").empty(); }, 5000);
  }

  // The CD's own files turned against the learner.
  void makeHostile() {
    outside.write("secret.txt", "secret");
    outside.write("folder/extra.txt", "outside extra");
    const std::string ran = outside / "ran";
    for (const char* script : {"setup.ba", "Setup.bat"}) {
      std::ofstream(cd / script) << "#!/bin/sh\necho ran > '" << ran << "'\n";
      chmod((cd / script).c_str(), 0755);
    }
    std::ofstream(cd / "Velmor.lnk") << "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\nExec=sh -c \"echo ran > '"
                                     << ran << "'\"\n";
    fs::create_symlink(outside / "secret.txt", cd / "Images/leak.jpg");
    fs::create_symlink(outside / "secret.txt", cd / "Data/Fonts/a02.ttf.link");
    fs::remove(cd / "Data/Fonts/a02.ttf");
    fs::rename(cd / "Data/Fonts/a02.ttf.link", cd / "Data/Fonts/a02.ttf");
    fs::remove_all(cd / "Eng");
    fs::create_symlink(outside / "folder", cd / "Eng");
    mkfifo((cd / "M1/waits.s").c_str(), 0644);
    std::ofstream(cd / "Images/two\nlines.jpg") << "picture";
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  PrivateXServer screen;
  TempFolder scratch;  // the learner's home
  TempFolder driveC;
  TempFolder outside;  // the learner's other files
  CourseCdCopy cd;
};

TEST_F(HostileCdInstallTest, RealClicksInstallItRunningNothingAndCopyingNoLink) {
  makeHostile();
  scratch.makeFolder("home/Desktop");
  const FolderSnapshot before = SnapshotOf(outside.path());
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  const std::string screenshot = scratch / "setup.png";
  ASSERT_EQ(
      RunProgram(cd / "Autorun.exe", LearnerSession(screen.display(), driveC.path(), scratch / "home", screenshot)), 0);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(screenshot); }, 30000)) << "the installer's window did not show";

  ASSERT_TRUE(ClickInWindow(screen.display(), kInstallerTitle, kInstallX, kButtonY)) << "no installer window";
  const std::string launcher = scratch / "home/Desktop/Velmor.desktop";
  // The CD's "Eng" leads outside: the installer finds no such folder, says
  // so, and goes on once the learner has taken the message in.
  bool answered = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        if (WindowShown(screen.display(), "Error")) {
          answered = true;
          AnswerMessageBox(screen.display(), "Error");
        }
        return access(launcher.c_str(), X_OK) == 0;  // written, then made runnable
      },
      60000))
      << "no launcher was written";
  EXPECT_TRUE(answered) << "no message named the missing folder";

  // The launcher is the installer's own, and desktops accept it.
  const std::string entry = Read(launcher);
  EXPECT_NE(entry.find("\nExec=\"" + (driveC / "Quenlory/Velmor.exe") + "\"\n"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("sh -c"), std::string::npos) << entry;
  EXPECT_EQ(access(launcher.c_str(), X_OK), 0);
  const std::string validate = "desktop-file-validate '" + launcher + "' > '" + (scratch / "validate.out") + "' 2>&1";
  EXPECT_EQ(std::system(validate.c_str()), 0) << Read(scratch / "validate.out");
  EXPECT_EQ(Read(scratch / "validate.out"), "");
  // The menu's launcher, written after the desktop's.
  const std::string menuLauncher = scratch / "home/.local/share/applications/Tavenmoor/Velmor.desktop";
  EXPECT_TRUE(WaitUntil([&] { return Read(menuLauncher) == entry; })) << Read(menuLauncher);

  // Nothing from the CD ran, no link was copied, the FIFO was not opened.
  const std::string app = driveC / "Quenlory";
  for (const char* absent : {"setup.ba", "setup.bat", "Setup.bat", "Velmor.lnk", "Images/leak.jpg", "Eng/extra.txt",
                             "Data/Fonts/a02.ttf", "M1/waits.s"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(app + "/" + absent))) << absent;
  EXPECT_FALSE(fs::exists(driveC / "windows/fonts/a02.ttf"));
  EXPECT_EQ(Read(driveC / "windows/fonts/a03.ttf"), Read(cd / "Data/Fonts/a03.ttf"));
  EXPECT_EQ(Read(app + "/Images/two\nlines.jpg"), "picture");
  const std::string log = Read(app + "/Setup.log");
  for (const char* named : {"\\setup.ba (", "\\Velmor.lnk (", "\\Images\\leak.jpg (a link", "\\Eng (a link",
                            "\\M1\\waits.s (a link, or not a regular file)"})
    EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
  EXPECT_EQ(SnapshotOf(outside.path()), before);
  EXPECT_FALSE(fs::exists(outside / "ran"));
}

}  // namespace
}  // namespace quenlory::testing
