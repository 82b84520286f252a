// The built Vesk as the courseware meets it: started with no arguments, it
// is steered only through the flag file in the user's config folder. Each
// run gets an X server of its own, so its picture shows Vesk alone.
#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "platform/posix/posix_user_settings.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

// A deadline for "happens at all", far beyond what any run takes.
constexpr auto kEndsWithin = std::chrono::seconds(30);
constexpr int kShowsWithinMs = 30000;

const QColor kIndicatorBack(0x6C, 0x63, 0x7C);  // 0x007C636C

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 60;
}

// The smallest rectangle holding every pixel near `colour`.
QRect AreaOf(const QImage& image, QColor colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QRect area;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (Near(rgb.pixelColor(x, y), colour)) area |= QRect(x, y, 1, 1);
  return area;
}

class VeskProgramTest : public ::testing::Test {
 protected:
  // Vesk runs installed, as "C:\Quenlory\Vesk.exe": its flags are those of
  // the course there, in "Verb".
  VeskProgramTest() {
    std::filesystem::create_directories(home / "drive_c/Quenlory");
    std::filesystem::copy_file(QUENLORY_VESK_PROGRAM, program);
  }
  // The courseware's side of the flags, through the same store.
  void write(const std::string& key, const std::string& value) {
    ASSERT_TRUE(flags.saveSetting("zuq\\Orlendis", "Verb", key, value));
  }
  void startVesk(const Environment& extra = {}) {
    Environment environment{
        {"DISPLAY", screen.display()},          {"QT_QPA_PLATFORM", "xcb"}, {"QUENLORY_NO_DISPLAY_SCALING", "0"},
        {"QUENLORY_DRIVE_C", home / "drive_c"}, {"HOME", home.path()},      {"XDG_CONFIG_HOME", home / "config"},
        {"XDG_DATA_HOME", home / "share"}};
    environment.insert(environment.end(), extra.begin(), extra.end());
    vesk = std::async(std::launch::async,
                      [program = program, environment] { return RunProgram(program, environment); });
  }
  bool ended() { return vesk.wait_for(kEndsWithin) == std::future_status::ready; }

  // Destroyed last: should Vesk never end, the X server going first takes
  // it down, so waiting for it here cannot hang.
  std::future<int> vesk;
  PrivateXServer screen;
  TempFolder home;
  const std::string program = home / "drive_c/Quenlory/Vesk.exe";
  platform::posix::PosixUserSettingsStore flags{home / "config"};
};

TEST_F(VeskProgramTest, ShowsItsWindowWhileAPageLoadsAndEndsWithTheCourseware) {
  std::filesystem::create_directories(QUENLORY_GUI_SCREENSHOTS);
  const std::string screenshot = QUENLORY_GUI_SCREENSHOTS "/vesk_loading.png";
  std::filesystem::remove(screenshot);
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";

  // What the courseware writes before it starts Vesk, and when a page loads.
  write("Nothing", "False");
  write("Visible", "False");
  // The picture is taken once Vesk has a window on the screen.
  startVesk({{"QUENLORY_SCREENSHOT", screenshot}, {"QUENLORY_SCREENSHOT_AFTER_MS", "500"}});
  write("Visible", "True");

  QImage image;
  ASSERT_TRUE(WaitUntil([&] { return image.load(QString::fromStdString(screenshot)); }, kShowsWithinMs))
      << "no screenshot from Vesk at " << screenshot;
  const QRect indicator = AreaOf(image, kIndicatorBack);
  ASSERT_FALSE(indicator.isEmpty()) << "the indicator's colour is nowhere on " << screenshot;
  // A small window at the foot of the screen, with white writing on it.
  EXPECT_LE(std::abs(indicator.center().x() - image.width() / 2), 2);
  EXPECT_GE(indicator.top(), image.height() / 2);
  EXPECT_LT(indicator.width(), image.width() / 3);
  EXPECT_GT(indicator.width() * indicator.height() - PixelsUnlike(image.copy(indicator), Qt::white), 20)
      << "no writing on the indicator";

  write("Visible", "False");
  write("Nothing", "True");
  ASSERT_TRUE(ended()) << "Vesk went on after the courseware had ended";
  EXPECT_EQ(vesk.get(), 0);
}

TEST_F(VeskProgramTest, AnEndLeftInTheStoreEndsItAtOnce) {
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  write("Nothing", "True");
  write("Visible", "False");
  startVesk();
  ASSERT_TRUE(ended()) << "Vesk waited for a courseware that had ended";
  EXPECT_EQ(vesk.get(), 0);
}

}  // namespace
}  // namespace quenlory::testing
