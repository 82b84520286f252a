// Virtual time for tests: timers fire, in time order, only as a test advances it.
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

  // Moves time by `ms`, firing each timer due on the way at its moment (ties
  // in arming order). A timer never fires inside its own tick; a tick may arm,
  // disarm or remove timers and advance the clock (a modal box that waits).
  void advance(std::int64_t ms);

  TimerId addTimer(std::function<void()> tick);
  void removeTimer(TimerId id);
  // Fires every `intervalMs` from now; 0 or less disarms it.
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
