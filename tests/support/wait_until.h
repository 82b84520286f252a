// Waiting in a test for what it expects (a window shown, a page loaded, a
// file written, a process ended) rather than for a fixed time.
#pragma once

#include <functional>

namespace quenlory::testing {

// How long a test waits for what it expects before it fails: enough for a
// slow, shared two-core machine.
inline constexpr int kWaitTimeoutMs = 20000;

// Looks at `done` until it holds or `timeoutMs` have passed; whether it held.
// Between two looks it does what SetWaitIdle set.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kWaitTimeoutMs);

// What WaitUntil does between two looks, for the whole test program: a short
// sleep unless set; a GUI test program lets its events run instead.
void SetWaitIdle(std::function<void()> idle);

}  // namespace quenlory::testing
