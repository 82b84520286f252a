// The CD launcher as a new user meets it: the built Autorun, run from a copy
// of the course CD with an empty drive C, starts the built Setup beside it,
// and the installer's window comes up on the screen.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/setup/course_cd_copy.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

// The processes whose program is the host file `program`.
std::vector<pid_t> ProcessesOf(const std::string& program) {
  std::vector<pid_t> found;
  std::error_code ec;
  const std::filesystem::path wanted = std::filesystem::canonical(program, ec);
  DIR* proc = opendir("/proc");
  if (!proc || ec) return found;
  while (const dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (pid <= 0) continue;
    const std::filesystem::path exe =
        std::filesystem::read_symlink("/proc/" + std::string(entry->d_name) + "/exe", ec);
    if (!ec && exe == wanted) found.push_back(pid);
  }
  closedir(proc);
  return found;
}

class AutorunStartsSetupTest : public ::testing::Test {
 protected:
  // The installer has no close box; the test ends the one it had started.
  ~AutorunStartsSetupTest() override {
    for (const pid_t pid : ProcessesOf(cd / "Setup.exe")) kill(pid, SIGTERM);
    WaitUntil([&] { return ProcessesOf(cd / "Setup.exe").empty(); }, 5000);
  }

  // Setup's picture is of the whole screen: a screen of its own keeps the
  // windows of tests running beside this one out of it.
  PrivateXServer screen;
  TempFolder scratch;
  TempFolder driveC;
  CourseCdCopy cd{scratch / "velmor-started"};
};

TEST_F(AutorunStartsSetupTest, OnAnEmptyDriveCTheInstallerWindowAppears) {
  // Setup itself takes the picture of the screen (the window layer's switch).
  std::filesystem::create_directories(QUENLORY_GUI_SCREENSHOTS);
  const std::string screenshot = QUENLORY_GUI_SCREENSHOTS "/autorun_setup_window.png";
  std::filesystem::remove(screenshot);

  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  const int status = RunProgram(cd / "Autorun.exe", {{"DISPLAY", screen.display()},
                                                     {"QUENLORY_DRIVE_C", driveC.path()},
                                                     {"HOME", scratch / "home"},
                                                     {"XDG_CONFIG_HOME", scratch / "home/.config"},
                                                     {"XDG_DATA_HOME", scratch / "home/.local/share"},
                                                     {"QUENLORY_SCREENSHOT", screenshot},
                                                     {"QUENLORY_SCREENSHOT_AFTER_MS", "1500"}});
  ASSERT_EQ(status, 0);

  // Autorun has ended; Setup goes on by itself and shows its window.
  QImage image;
  ASSERT_TRUE(WaitUntil([&] { return image.load(QString::fromStdString(screenshot)); }, 30000))
      << "no screenshot from Setup at " << screenshot;
  EXPECT_FALSE(ProcessesOf(cd / "Setup.exe").empty());
  // The window's blue header band (0x00D38C63) and its white body are on the screen.
  EXPECT_GT(image.width() * image.height() - PixelsUnlike(image, QColor(0x63, 0x8C, 0xD3)), 2000);
  EXPECT_GT(image.width() * image.height() - PixelsUnlike(image, Qt::white), 10000);
  // Nothing is installed before the user asks for it.
  EXPECT_FALSE(std::filesystem::exists(driveC / "Quenlory"));
  EXPECT_FALSE(scratch.exists("velmor-started"));
}

}  // namespace
}  // namespace quenlory::testing
