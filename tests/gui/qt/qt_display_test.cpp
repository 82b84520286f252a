/*
 * Checks how a virtual 800x600 screen is fitted onto a real one and how requests to change the
 * mode are answered. The scale factor is tested as a plain function over a table of screen sizes,
 * while each QtDisplay is built from a screen rectangle and a flag that turns the virtual screen
 * on. The tests keep two things apart: the area the picture occupies, and the size and results
 * reported to the caller.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/qt/qt_display.h"

namespace quenlory::testing {
namespace {

struct FactorCase {
  int width, height;
  double current, expected;
};
std::ostream& operator<<(std::ostream& out, const FactorCase& c) {
  return out << c.width << "x" << c.height << " at " << c.current;
}

class ScaleFactorTest : public ::testing::TestWithParam<FactorCase> {};

// The smaller of width / 800 and height / 600 wins, times the current factor, so that all 800x600
// units fit. For 1920x1080 the ratios are 2.4 and 1.8, giving 1.8; for 1600x1200 at 2 they are
// both 2, giving 4. An empty screen gives 0.
TEST_P(ScaleFactorTest, JustHoldsTheVirtualScreen) {
  const FactorCase& c = GetParam();
  EXPECT_DOUBLE_EQ(qt::VirtualScreenScaleFactor(QSize(c.width, c.height), c.current), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleFactorTest,
                         ::testing::Values(FactorCase{800, 600, 1, 1}, FactorCase{1280, 1024, 1, 1.6},
                                           FactorCase{1024, 768, 1, 1.28}, FactorCase{1920, 1080, 1, 1.8},
                                           FactorCase{640, 480, 1, 0.8}, FactorCase{1600, 1200, 2, 4},
                                           FactorCase{0, 0, 1, 0}));

// Both size bits are set by default; a test passes fewer to make a request whose height is filled
// in but not declared.
platform::DisplayModeRecord Request(std::uint32_t w, std::uint32_t h,
                                    std::uint32_t fields = platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT) {
  platform::DisplayModeRecord r;
  r.fields = fields;
  r.pixelWidth = w;
  r.pixelHeight = h;
  return r;
}

TEST(QtDisplayTest, ScaledShowsAVirtual800x600CentredOnTheScreen) {
  qt::QtDisplay display(QRect(0, 0, 1000, 800), true);
  // Centring leaves (1000 - 800) / 2 = 100 at the left and (800 - 600) / 2 = 100 at the top.
  EXPECT_EQ(display.area(), QRect(100, 100, 800, 600));
  EXPECT_EQ(display.screenWidthPixels(), 800);
  EXPECT_EQ(display.screenHeightPixels(), 600);
  platform::DisplayModeRecord mode;
  int count = 0;
  bool has800 = false;
  // Indices run from 0 until the call returns false, which is what ends this loop.
  while (display.enumDisplaySettings(count, mode)) {
    has800 = has800 || (mode.pixelWidth == 800 && mode.pixelHeight == 600);
    ++count;
  }
  EXPECT_TRUE(has800);
  EXPECT_FALSE(display.enumDisplaySettings(-1, mode));
}

TEST(QtDisplayTest, ChangesToListedModesSucceedAndAreRecorded) {
  qt::QtDisplay display(QRect(0, 0, 1000, 800), true);
  EXPECT_EQ(display.changeDisplaySettings(Request(640, 480), 0), platform::DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(display.screenWidthPixels(), 640);
  EXPECT_EQ(display.changeDisplaySettings(Request(1024, 768), 0), platform::DISP_CHANGE_BADMODE);
  EXPECT_EQ(display.changeDisplaySettings(Request(800, 600, platform::DM_PELSWIDTH), 0), platform::DISP_CHANGE_BADMODE);
  EXPECT_EQ(display.changeDisplaySettings(Request(800, 600), 0), platform::DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(display.screenWidthPixels(), 800);
  ASSERT_EQ(display.changes().size(), 4u);
  // Refused requests are recorded too; entry 1 is the 1024x768 one.
  EXPECT_EQ(display.changes()[1].result, platform::DISP_CHANGE_BADMODE);
  EXPECT_EQ(display.area(), QRect(100, 100, 800, 600));  // the picture itself stays
}

TEST(QtDisplayTest, UnscaledReportsTheRealScreen) {
  qt::QtDisplay display(QRect(0, 0, 1280, 1024), false);
  EXPECT_EQ(display.area(), QRect(0, 0, 1280, 1024));
  EXPECT_EQ(display.screenWidthPixels(), 1280);
  EXPECT_EQ(display.changeDisplaySettings(Request(800, 600), 0), platform::DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(display.changeDisplaySettings(Request(1280, 1024), 0), platform::DISP_CHANGE_SUCCESSFUL);
  // The same 800x600 request that fits a 1280x1024 screen is refused on a smaller one.
  qt::QtDisplay small(QRect(0, 0, 640, 480), false);
  EXPECT_EQ(small.changeDisplaySettings(Request(800, 600), 0), platform::DISP_CHANGE_BADMODE);
}

}  // namespace
}  // namespace quenlory::testing
