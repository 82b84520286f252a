// Virtual time for tests: nothing moves until a test advances the clock, and
// then the timers that fall due fire one by one, in time order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace quenlory::fake {

class FakeClock {
 public:
  using TimerId = std::uint64_t;

  // Milliseconds since the test began.
  std::int64_t now() const { return now_; }

  // Moves time forward by `ms`, firing every timer that falls due on the way
  // at its own moment. Timers due at the same moment fire in the order they
  // were armed. A timer does not fire again while its own tick is running; a
  // tick may arm, disarm or remove any timer, and may advance the clock
  // itself (a modal box that waits).
  void advance(std::int64_t ms);

  TimerId addTimer(std::function<void()> tick);
  void removeTimer(TimerId id);
  // Starts the count afresh: the timer fires every `intervalMs` from now.
  // An interval of 0 or less disarms it.
  void arm(TimerId id, std::int64_t intervalMs);
  void disarm(TimerId id);
  // When the timer fires next; std::nullopt when it is not armed.
  std::optional<std::int64_t> nextDue(TimerId id) const;

 private:
  struct Entry {
    std::function<void()> tick;
    std::optional<std::int64_t> due;
    std::int64_t interval = 0;
    std::uint64_t armOrder = 0;
    bool running = false;
  };

  std::map<TimerId, Entry>::iterator nextToFire(std::int64_t until);

  std::int64_t now_ = 0;
  TimerId nextId_ = 1;
  std::uint64_t armCount_ = 0;
  std::map<TimerId, Entry> timers_;
};

}  // namespace quenlory::fake
