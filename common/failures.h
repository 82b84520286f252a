// Most operations of the programs are sequences of steps whose individual
// failures are ignored: a step that fails is skipped and the next one runs.
// That rule lives here, once.
#pragma once

#include <utility>

namespace quenlory::common {

// Runs one step; whatever it throws ends that step only.
template <class F>
void Step(F&& step) noexcept {
  try {
    std::forward<F>(step)();
  } catch (...) {
  }
}

}  // namespace quenlory::common
