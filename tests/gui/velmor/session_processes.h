// What a test of a courseware process looks at from outside: waiting for a
// state, the processes below a program, whether one still runs.
#pragma once

#include <chrono>
#include <thread>
#include <vector>

namespace quenlory::testing {

// Waits up to timeoutMs for `done`, looking every 50 ms.
template <class F>
bool WaitFor(F done, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// Every process below `root` now, by their parent links in /proc.
std::vector<int> Descendants(int root);

bool Running(int pid);

}  // namespace quenlory::testing
