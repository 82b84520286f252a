// The CD launcher as a new user meets it: the built Autorun, run from a copy
// of the course CD with an empty drive C, starts the built Setup beside it,
// and the installer's window comes up on the screen.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/setup/course_cd_copy.h"
#include "tests/gui/setup/installer_clicks.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

class AutorunStartsSetupTest : public ::testing::Test {
 protected:
  // The installer has no close box; the test ends the one it had started.
  ~AutorunStartsSetupTest() override {
    for (const std::string& program : {cd / "Setup.exe", driveC / "Quenlory/Velmor.exe", driveC / "Quenlory/Vesk.exe"})
      KillProcessesRunning(program);
    WaitUntil([&] { return ProcessesRunning(cd / "Setup.exe").empty(); }, 5000);
  }

  // Setup's picture is of the whole screen: a screen of its own keeps the
  // windows of tests running beside this one out of it.
  PrivateXServer screen;
  TempFolder scratch;
  TempFolder driveC;
  CourseCdCopy cd;
};

TEST_F(AutorunStartsSetupTest, OnAnEmptyDriveCTheInstallerWindowAppears) {
  // Setup itself takes the picture of the screen (the window layer's switch).
  std::filesystem::create_directories(QUENLORY_GUI_SCREENSHOTS);
  const std::string screenshot = QUENLORY_GUI_SCREENSHOTS "/autorun_setup_window.png";
  std::filesystem::remove(screenshot);

  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  const int status = RunProgram(cd / "Autorun.exe",
                                LearnerSession(screen.display(), driveC.path(), scratch / "home", screenshot));
  ASSERT_EQ(status, 0);

  // Autorun has ended; Setup goes on by itself and shows its window.
  QImage image;
  ASSERT_TRUE(WaitUntil([&] { return image.load(QString::fromStdString(screenshot)); }, 30000))
      << "no screenshot from Setup at " << screenshot;
  EXPECT_FALSE(ProcessesRunning(cd / "Setup.exe").empty());
  // The window's blue header band (0x00D38C63) and its white body are on the screen.
  EXPECT_GT(image.width() * image.height() - PixelsUnlike(image, QColor(0x63, 0x8C, 0xD3)), 2000);
  EXPECT_GT(image.width() * image.height() - PixelsUnlike(image, Qt::white), 10000);
  // Nothing is installed before the user asks for it.
  EXPECT_FALSE(std::filesystem::exists(driveC / "Quenlory"));
  EXPECT_FALSE(std::filesystem::exists(driveC / "Quenlory/Velmor.exe"));
}

// The whole way of a new user: Autorun, the installer's window, "Install",
// the end of the installation, "Run", and the courseware's title screen.
// The clicks are real mouse clicks on the test's own screen.
TEST_F(AutorunStartsSetupTest, ANewUserInstallsAndRunsTheCourse) {
  std::filesystem::create_directories(QUENLORY_GUI_SCREENSHOTS);
  const std::string screenshot = scratch / "screen.png";
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  // A desktop session's home has a desktop folder (without one, the
  // installer's last word would be a message saying where the menu entry went).
  scratch.makeFolder("home/Desktop");
  ASSERT_EQ(
      RunProgram(cd / "Autorun.exe", LearnerSession(screen.display(), driveC.path(), scratch / "home", screenshot)), 0);
  // The installer's window is up once it has taken its picture.
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(screenshot); }, 30000));
  std::filesystem::rename(screenshot, QUENLORY_GUI_SCREENSHOTS "/new_user_setup_window.png");

  // "Install" copies the course; the window's timers then register it and
  // show "Run" in place of "Exit".
  const std::string title = kInstallerTitle;
  ASSERT_TRUE(ClickInWindow(screen.display(), title, kInstallX, kButtonY)) << "no installer window to click";
  const std::string settings = driveC / "Quenlory/Data/ZuQ.ini";
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(settings); }, 60000)) << "nothing was installed";
  // "Run" takes a click only once the installation has ended; until then
  // the button is disabled and the clicks are lost.
  ASSERT_TRUE(WaitUntil(
      [&] {
        if (!ProcessesRunning(driveC / "Quenlory/Velmor.exe").empty()) return true;
        ClickInWindow(screen.display(), title, kRunX, kButtonY);
        return false;
      },
      60000))
      << "Run did not start the courseware";

  // The installed courseware pictures the screen once its title screen is up.
  QImage image;
  ASSERT_TRUE(WaitUntil([&] { return image.load(QString::fromStdString(screenshot)); }, 30000)) << "no title screen";
  SaveScreenshot(image, "new_user_velmor_title");
  const QImage area = image.copy(0, 0, 800, 600);
  // Most of the title screen is its frame (0x007C636C), the rest its border.
  EXPECT_GT(area.width() * area.height() - PixelsUnlike(area, QColor(0x6C, 0x63, 0x7C)),
            area.width() * area.height() / 2);
  EXPECT_TRUE(WaitUntil([&] { return ProcessesRunning(cd / "Setup.exe").empty(); }, 10000)) << "Setup did not end";
  // The installer recorded the CD as the media location.
  std::ifstream written(settings);
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("URLPath=Z:\\"), std::string::npos) << text;
}

}  // namespace
}  // namespace quenlory::testing
