// The window's scale, its text measure, and what its destruction tells the peers.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

struct ScaleCase : Case {
  ui::ScaleMode scale;
  std::string text;
  int textWidth;
  int units;   // for toPixels
  int pixels;  // toPixels(units)
};

class UiWindowScale : public WindowTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(UiWindowScale, MeasuresInItsUnits) {
  const ScaleCase& c = GetParam();
  form.scaleMode = c.scale;
  EXPECT_EQ(form.textWidth(c.text), c.textWidth);
  EXPECT_EQ(form.toPixels(c.units), c.pixels);
}

// 8 pixels a byte; 15 twips a pixel, rounded to the nearest pixel.
INSTANTIATE_TEST_SUITE_P(Scales, UiWindowScale,
                         ::testing::Values(ScaleCase{{"twips"}, ui::ScaleMode::Twips, "abcd", 480, 30, 2},
                                           ScaleCase{{"twips round down"}, ui::ScaleMode::Twips, "a", 120, 22, 1},
                                           ScaleCase{{"twips round up"}, ui::ScaleMode::Twips, "", 0, 23, 2},
                                           ScaleCase{{"pixels"}, ui::ScaleMode::Pixels, "abcd", 32, 23, 23}),
                         CaseName());

class UiWindowDestroy : public WindowTest {};

TEST_F(UiWindowDestroy, DetachesEveryControlAndLeavesTheToolkit) {
  int ticks = 0;
  {
    ui::Window form2(toolkit, "Form2");
    form2.add<ui::Label>("Label1");
    auto& timer = form2.add<ui::Timer>("Timer1");
    timer.onTimer = [&] { ++ticks; };
    timer.interval = 100;
    form2.add<ui::Browser>("WB1").navigate2("C:\\page.htm");
    form2.show();
    ASSERT_EQ(toolkit.window("Form2"), &form2);
  }

  EXPECT_EQ(toolkit.detachedControls(),
            std::vector<fake::ControlName>({{"Form2", "WB1"}, {"Form2", "Timer1"}, {"Form2", "Label1"}}));
  EXPECT_EQ(toolkit.window("Form2"), nullptr);
  EXPECT_EQ(toolkit.control("Form2", "Label1"), nullptr);
  EXPECT_TRUE(toolkit.zOrder().empty());
  toolkit.advance(1000);
  toolkit.runPending();  // the dead browser's navigation goes nowhere
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(toolkit.window("Form1"), &form);
}

// Whatever a handler throws ends its own event, is written to standard
// error, and never reaches the window layer's event loop.
TEST_F(WindowTest, AHandlerThatThrowsEndsOnlyItsOwnEvent) {
  ui::Label& label = form.add<ui::Label>("Label1");
  ui::ControlArray<ui::Label> strip(form, "lblLesson");
  strip.design(0);
  int clicks = 0;
  label.onClick = [&] {
    ++clicks;
    throw std::runtime_error("a page that does not decipher");
  };
  strip.onClick = [&](int) { throw 42; };

  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(ui::Raise(label.onClick));
  EXPECT_NO_THROW(ui::Raise(label.onClick));
  EXPECT_NO_THROW(ui::Raise(strip[0].onClick));
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(clicks, 2);
  EXPECT_NE(log.find("an event handler failed: a page that does not decipher"), std::string::npos) << log;
  EXPECT_NE(log.find("not a standard exception"), std::string::npos) << log;
}

}  // namespace
}  // namespace quenlory::testing
