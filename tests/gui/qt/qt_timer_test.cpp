#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

TEST(TimerTest, FiresWhileEnabledAndStopsWhenSwitchedOff) {
  ui::Window form(GuiToolkit(), "Form1");
  ui::Timer& timer = form.add<ui::Timer>("Timer2");
  int ticks = 0;
  timer.onTimer = [&] { ++ticks; };
  timer.interval = 20;
  ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }));
  timer.enabled = false;
  const int stopped = ticks;
  QTest::qWait(100);  // five intervals: no tick may come in them
  EXPECT_EQ(ticks, stopped);
}

TEST(TimerTest, NoIntervalNoTicks) {
  ui::Window form(GuiToolkit(), "Form1");
  ui::Timer& timer = form.add<ui::Timer>("Timer1");
  int ticks = 0;
  timer.onTimer = [&] { ++ticks; };
  timer.enabled = true;
  QTest::qWait(60);  // no tick may come in this while
  EXPECT_EQ(ticks, 0);
}

TEST(TimerTest, AHandlerMayUnloadItsOwnWindow) {
  auto form = std::make_unique<ui::Window>(GuiToolkit(), "Form1");
  ui::Timer& timer = form->add<ui::Timer>("Timer1");
  timer.onTimer = [&] { form.reset(); };
  timer.interval = 10;
  ASSERT_TRUE(WaitUntil([&] { return form == nullptr; }));
  QTest::qWait(30);  // three intervals: a tick of the gone timer would come in them
}

}  // namespace
}  // namespace quenlory::testing
