// Timers on the virtual clock: they fire when the test advances time, in
// time order, and follow what their handlers write.
#include <string>
#include <utility>
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using Ticks = std::vector<std::pair<std::string, std::int64_t>>;

class FakeTimers : public WindowTest {
 protected:
  // Creates a timer that notes its name and the virtual time at each tick. The name is captured by
  // value, since the parameter is gone by the time the handler runs.
  ui::Timer& timer(const std::string& name, int interval) {
    auto& t = form.add<ui::Timer>(name);
    t.onTimer = [this, name] { ticks.emplace_back(name, toolkit.now()); };
    // Writing the interval starts the count, so the order of these calls is the order in which
    // timers are armed.
    t.interval = interval;
    return t;
  }
  Ticks ticks;
};

TEST_F(FakeTimers, TwoTimersInterleaveInTimeOrder) {
  timer("A", 300);
  timer("B", 500);
  toolkit.advance(1100);
  EXPECT_EQ(ticks, (Ticks{{"A", 300}, {"B", 500}, {"A", 600}, {"A", 900}, {"B", 1000}}));
  // The clock ends at the time asked for, not at the last tick, which was at 1000.
  EXPECT_EQ(toolkit.now(), 1100);
}

TEST_F(FakeTimers, TimersDueTogetherFireInTheOrderArmed) {
  timer("B", 200);
  timer("A", 200);
  // Both are due at 200; B goes first because it was armed first, not because of its name.
  toolkit.advance(200);
  EXPECT_EQ(ticks, (Ticks{{"B", 200}, {"A", 200}}));
}

TEST_F(FakeTimers, SmallStepsAddUp) {
  timer("A", 300);
  for (int i = 0; i < 6; ++i) toolkit.advance(100);
  EXPECT_EQ(ticks, (Ticks{{"A", 300}, {"A", 600}}));
}

TEST_F(FakeTimers, WritingIntervalOrEnabledRestartsTheCount) {
  auto& a = timer("A", 500);
  toolkit.advance(300);
  // Writing the same value still starts again: at 300 the tick moves from 500 to 800. At 799
  // writing enabled, already true, moves it to 799 + 500 = 1299.
  a.interval = 500;
  toolkit.advance(499);
  EXPECT_TRUE(ticks.empty());
  a.enabled = true;
  toolkit.advance(499);
  EXPECT_TRUE(ticks.empty());
  toolkit.advance(1);
  EXPECT_EQ(ticks, (Ticks{{"A", 1299}}));
}

TEST_F(FakeTimers, OffTimersDoNotFire) {
  timer("zero", 0);
  timer("off", 100).enabled = false;
  auto& later = timer("later", 100);
  later.enabled = false;
  toolkit.advance(1000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(toolkit.nextTick(later), std::nullopt);
  // The count starts when the timer is switched on, at 1000, so the next tick is due at 1100.
  later.enabled = true;
  EXPECT_EQ(toolkit.nextTick(later), 1100);
}

TEST_F(FakeTimers, HandlerThatDisablesItsTimerFiresOnce) {
  auto& a = timer("A", 400);
  a.onTimer = [&] {
    ticks.emplace_back("A", toolkit.now());
    a.enabled = false;
  };
  toolkit.advance(2000);
  EXPECT_EQ(ticks, (Ticks{{"A", 400}}));
}

TEST_F(FakeTimers, HandlerThatChangesTheIntervalReArmsFromNow) {
  auto& a = timer("A", 9000);
  a.onTimer = [&] {
    ticks.emplace_back("A", toolkit.now());
    // The new interval counts from the moment of writing: 9000 + 2000 = 11000, then 13000; 15000
    // lies beyond the 14000.
    a.interval = 2000;
  };
  toolkit.advance(14000);
  EXPECT_EQ(ticks, (Ticks{{"A", 9000}, {"A", 11000}, {"A", 13000}}));
}

TEST_F(FakeTimers, AdvanceWithinAHandlerFiresOthersButNotItself) {
  auto& a = timer("A", 100);
  timer("B", 120);
  bool first = true;
  a.onTimer = [&] {
    ticks.emplace_back("A", toolkit.now());
    // Only the first tick nests, otherwise each one would open another box. The inner call moves
    // the clock from 100 to 250, and the outer one then goes on to its own end at 260 rather than
    // adding to it.
    if (std::exchange(first, false)) toolkit.advance(150);  // a modal box the user leaves open
  };
  toolkit.advance(260);
  // A fired at 100, the box held it to 250 (B at 120 and 240), then A caught up once.
  EXPECT_EQ(ticks, (Ticks{{"A", 100}, {"B", 120}, {"B", 240}, {"A", 250}}));
  EXPECT_EQ(toolkit.now(), 260);
}

TEST(FakeClock, TickMayRemoveItsOwnTimer) {
  fake::FakeClock clock;
  int fired = 0;
  fake::FakeClock::TimerId id = 0;
  // The handler captures id by reference because the number is known only once addTimer returns;
  // it is set before the clock can tick.
  id = clock.addTimer([&] {
    ++fired;
    clock.removeTimer(id);
  });
  clock.arm(id, 10);
  // Ten ticks would fit into this time, so a count of one shows that removal from within the
  // handler stops the rest.
  clock.advance(100);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(clock.nextDue(id), std::nullopt);
}

TEST(FakeClock, TimeDoesNotRunBackwards) {
  fake::FakeClock clock;
  // Going back is refused with an exception, while a step of zero is allowed; neither moves the
  // clock.
  EXPECT_THROW(clock.advance(-1), std::invalid_argument);
  clock.advance(0);
  EXPECT_EQ(clock.now(), 0);
}

}  // namespace
}  // namespace quenlory::testing
