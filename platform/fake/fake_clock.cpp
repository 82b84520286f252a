/*
 * Runs timers against a counter instead of real time. Before each tick, advance asks nextToFire
 * afresh for the earliest due timer, because a tick can change the timers or the clock. With one
 * timer armed at 10 ms on a new clock, advance(25) ticks at 10 and 20, and leaves the clock at 25
 * and the next tick due at 30.
 */
#include "platform/fake/fake_clock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quenlory::fake {

void FakeClock::advance(std::int64_t ms) {
  if (ms < 0) throw std::invalid_argument("FakeClock::advance: time does not run backwards");
  const std::int64_t until = now_ + ms;
  for (auto it = nextToFire(until); it != timers_.end(); it = nextToFire(until)) {
    const TimerId id = it->first;
    Entry& e = it->second;
    // A tick that advances the clock itself can leave timers overdue: one due at 20 when the clock
    // is at 60 ticks at 60, and its next interval counts from there.
    now_ = std::max(now_, *e.due);
    // Rescheduled before the tick, so that what the tick writes wins.
    e.due = now_ + e.interval;
    e.running = true;
    // The tick may remove its own timer: keep a copy and look it up again.
    const std::function<void()> tick = e.tick;
    // Clears the flag in a destructor, so that a tick that throws does not leave its timer
    // blocked.
    struct Done {
      FakeClock& clock;
      TimerId id;
      ~Done() {
        if (auto found = clock.timers_.find(id); found != clock.timers_.end()) found->second.running = false;
      }
    } done{*this, id};
    tick();
  }
  // A nested advance may already have gone further.
  now_ = std::max(now_, until);
}

std::map<FakeClock::TimerId, FakeClock::Entry>::iterator FakeClock::nextToFire(std::int64_t until) {
  auto best = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    const Entry& e = it->second;
    if (e.running || !e.due || *e.due > until) continue;
    if (best == timers_.end() || *e.due < *best->second.due ||
        (*e.due == *best->second.due && e.armOrder < best->second.armOrder))
      best = it;
  }
  return best;
}

FakeClock::TimerId FakeClock::addTimer(std::function<void()> tick) {
  const TimerId id = nextId_++;
  timers_[id].tick = std::move(tick);
  return id;
}

void FakeClock::removeTimer(TimerId id) { timers_.erase(id); }

void FakeClock::arm(TimerId id, std::int64_t intervalMs) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  if (intervalMs <= 0) {
    it->second.due.reset();
    return;
  }
  it->second.interval = intervalMs;
  it->second.due = now_ + intervalMs;
  // Arming again moves a timer behind those already armed for the same moment; merely firing does
  // not.
  it->second.armOrder = ++armCount_;
}

void FakeClock::disarm(TimerId id) { arm(id, 0); }

std::optional<std::int64_t> FakeClock::nextDue(TimerId id) const {
  auto it = timers_.find(id);
  return it == timers_.end() ? std::nullopt : it->second.due;
}

}  // namespace quenlory::fake
