// The installer's window on the real window layer, run from a copy of the
// course CD onto an empty drive C: the clicks a new user makes, the captions
// the user reads, and what lies on the disk and the desktop afterwards.
#include <memory>
#include <string>

#include <unistd.h>

#include <QAbstractButton>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include "common/ini.h"
#include "platform/api/platform.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_system_folders.h"
#include "setup/installer.h"
#include "setup/setup_program.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/setup/course_cd_copy.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

// The installer's two timer waits (9 s and 2 s) and a generous margin.
constexpr int kInstallTimeoutMs = 60000;

class NewUserInstallTest : public ::testing::Test {
 protected:
  NewUserInstallTest()
      : cd(),
        // Setup lies in the CD folder; the fonts folder opens with a stand-in.
        launcher(runtime.services().files, {cd.path(), marks / "open-folder"}),
        desktop(runtime.services().files, {home.path(), home / ".config", home / ".local/share"}),
        platform{runtime.services().files, launcher,          runtime.services().userSettings,
                 runtime.services().http,  runtime.display(), desktop,
                 runtime.toolkit()} {
    marks.write("open-folder", "#!/bin/sh\necho \"$1\" > '" + (marks / "fonts-opened") + "'\n");
    chmod((marks / "open-folder").c_str(), 0755);
    // A desktop session's home has both folders the shortcuts go to.
    home.makeFolder("Desktop");
    home.makeFolder(".local/share/applications");
  }

  platform::FileSystem& files() { return runtime.services().files; }
  setup::Form1& form() { return installer->Form1; }
  std::string label2() { return form().Label2.caption.get(); }
  std::string installed(const std::string& name) { return "C:\\Quenlory\\" + name; }
  QAbstractButton* button(const ui::Control& control) { return WidgetAs<QAbstractButton>(control); }

  void screenshot(const std::string& name) { SaveScreenshot(WidgetOf(form().window)->grab().toImage(), name); }

  qt::QtRuntime& runtime = GuiRuntime();
  TempFolder marks;  // what the stand-in programs leave behind
  TempFolder home;   // the user's desktop and menu
  CourseCdCopy cd;
  platform::posix::PosixProcessLauncher launcher;
  platform::posix::PosixSystemFolders desktop;
  platform::Platform platform;
  std::unique_ptr<setup::Installer> installer;
};

TEST_F(NewUserInstallTest, InstallsTheCourseAndRunsTheInstalledProgram) {
  installer = setup::StartSetup(platform);
  qt::WindowWidget* window = WidgetOf(form().window);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  screenshot("setup_ready");
  EXPECT_EQ(window->windowTitle(), "ZuQ Installation Wizard");
  // Centred on the screen, its two buttons apart: a column of the window's
  // white between them.
  const QRect area = runtime.display().area();
  const QRect frame = window->frameGeometry();
  EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 2) << "left " << frame.left();
  EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 2) << "top " << frame.top();
  const QRect install = button(form().Command1)->geometry();
  const QRect exit = button(form().Command2)->geometry();
  ASSERT_LT(install.right() + 1, exit.left());
  const QImage ready = window->grab().toImage();
  for (int y = install.top(); y <= install.bottom(); ++y)
    EXPECT_EQ(ready.pixelColor((install.right() + exit.left()) / 2, y), QColor(Qt::white)) << y;
  EXPECT_EQ(button(form().Command1)->text(), "Install");
  EXPECT_EQ(button(form().Command2)->text(), "Exit");
  EXPECT_FALSE(button(form().Check1)->isVisible());

  // The copying runs within the click; the window then waits for its timer.
  QTest::mouseClick(button(form().Command1), Qt::LeftButton);
  EXPECT_EQ(label2(), "Registering files...");
  EXPECT_EQ(form().Label4.caption.get(), "Please wait... 9 s");
  EXPECT_FALSE(button(form().Command1)->isEnabled());
  EXPECT_FALSE(button(form().Command2)->isEnabled());
  screenshot("setup_registering");

  ASSERT_TRUE(WaitUntil([&] { return label2() == "Tavenmoor 4 is now installed"; }, kInstallTimeoutMs)) << label2();
  screenshot("setup_finished");
  EXPECT_FALSE(button(form().Command1)->isVisible());
  EXPECT_TRUE(button(form().Check1)->isVisible());
  EXPECT_TRUE(button(form().Check1)->isChecked());
  EXPECT_TRUE(button(form().Command2)->isEnabled());
  EXPECT_EQ(button(form().Command2)->text(), "Run");

  // The install folder: runnable programs, nothing that served only the
  // installation, and the CD recorded as the media location.
  for (const char* present : {"Velmor.exe", "Vesk.exe", "Data\\ZuQ.ini", "Data\\Fonts\\a01.ttf"})
    EXPECT_TRUE(files().fileExists(installed(present))) << present;
  for (const char* gone :
       {"Velmor.ex", "Vesk.ex", "setup.ba", "setup.bat", "Velmor.lnk", "autorun.inf", "Autorun.exe", "Setup.exe"})
    EXPECT_FALSE(files().fileExists(installed(gone))) << gone;
  for (const char* folder : {"Data\\L1", "Data\\Register", "M1", "Images", "Exp", "Eng", "Help\\Images",
                             "Data\\New\\sounds", "Data\\New\\images"})
    EXPECT_TRUE(files().folderExists(installed(folder))) << folder;
  EXPECT_FALSE(files().folderExists(installed("Sounds")));
  const std::string urlPath = common::ReadIni(files(), installed("Data\\ZuQ.ini"), "ZuQSetting", "URLPath");
  EXPECT_EQ(urlPath, files().windowsPath(cd.path()) + "\\");
  EXPECT_EQ(urlPath.substr(0, 3), "Z:\\");

  // The launcher the course's batch file prepared, on the desktop and in the
  // menu: a desktop entry the desktops take, starting the installed program.
  const std::string velmor = *files().hostPath(installed("Velmor.exe"));
  for (const char* entryFile : {"Desktop/Velmor.desktop", ".local/share/applications/Tavenmoor/Velmor.desktop"}) {
    SCOPED_TRACE(entryFile);
    const std::string path = home / entryFile;
    ASSERT_TRUE(home.exists(entryFile));
    EXPECT_EQ(access(path.c_str(), X_OK), 0) << "not executable";
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start("desktop-file-validate", {QString::fromStdString(path)});
    ASSERT_TRUE(validate.waitForFinished(kWaitTimeoutMs)) << "desktop-file-validate did not run";
    EXPECT_EQ(validate.exitCode(), 0);
    EXPECT_EQ(validate.readAll().toStdString(), "");
    const std::string entry = home.read(entryFile);
    EXPECT_NE(entry.find("\nExec=\"" + velmor + "\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + *files().hostPath(installed("Data\\velmor.png")) + "\n"), std::string::npos)
        << entry;
    EXPECT_TRUE(files().fileExists(installed("Data\\velmor.png")));
  }

  // "Run" starts the installed courseware, which opens on its title screen;
  // it pictures the screen once that window is up.
  const std::string vesk = *files().hostPath(installed("Vesk.exe"));
  setenv("QUENLORY_SCREENSHOT", (marks / "velmor.png").c_str(), 1);
  setenv("QUENLORY_SCREENSHOT_AFTER_MS", "1500", 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  QTest::mouseClick(button(form().Command2), Qt::LeftButton);
  EXPECT_TRUE(runtime.toolkit().endRequested());
  unsetenv("QUENLORY_SCREENSHOT");
  unsetenv("QUENLORY_SCREENSHOT_AFTER_MS");
  EXPECT_TRUE(WaitUntil([&] { return marks.exists("velmor.png"); }, 60000)) << "Velmor's title screen did not show";
  const QImage shown(QString::fromStdString(marks / "velmor.png"));
  SaveScreenshot(shown, "setup_run_velmor_title");
  // Most of the 800 x 600 screen the courseware lays out is the title
  // screen's frame.
  const QImage screen = shown.copy(0, 0, 800, 600);
  EXPECT_GT(screen.width() * screen.height() - PixelsUnlike(screen, QColor(0x6C, 0x63, 0x7C)),
            screen.width() * screen.height() / 2);
  // The courseware runs: it told its companion so.
  EXPECT_NE(home.read(".config/zuq/Orlendis.ini").find("Nothing=False"), std::string::npos);
  KillProcessesRunning(velmor);
  KillProcessesRunning(vesk);
}

}  // namespace
}  // namespace quenlory::testing
