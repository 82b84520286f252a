/*
 * Polls a condition against a steady-clock deadline, running one replaceable idle action, shared
 * by the whole program, between looks.
 */
#include "tests/support/wait_until.h"

#include <chrono>
#include <thread>
#include <utility>

namespace quenlory::testing {

namespace {

std::function<void()>& Idle() {
  static std::function<void()> idle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
  return idle;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The condition is looked at before the clock, so a timeout of 0 still gives it one look.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Idle()();
  }
  return true;
}

void SetWaitIdle(std::function<void()> idle) { Idle() = std::move(idle); }

}  // namespace quenlory::testing
