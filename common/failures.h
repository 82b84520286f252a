// The one home of "failures ignored": a step that fails is skipped and the
// next one runs. A step wraps one call that can fail on outside things (a
// file, a process, the display, data read from a file); code that cannot fail
// stays outside, so a programming error is not skipped like a missing file.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace quenlory::common {

// Hears each exception that ends a step; tests set one that fails on a
// programming error, the programs set none.
using StepFailureHook = std::function<void(std::exception_ptr)>;

// Sets the hook; an empty one removes it. Returns the hook set before.
StepFailureHook SetStepFailureHook(StepFailureHook hook);

// Passes a step's exception to the hook, if any; a hook that throws is ignored.
void ReportStepFailure(std::exception_ptr failure) noexcept;

// Runs one step; whatever it throws ends that step only.
template <class F>
void Step(F&& step) noexcept {
  try {
    std::forward<F>(step)();
  } catch (...) {
    ReportStepFailure(std::current_exception());
  }
}

}  // namespace quenlory::common
