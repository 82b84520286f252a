// Most operations of the programs are sequences of steps whose individual
// failures are ignored: a step that fails is skipped and the next one runs.
// That rule lives here, once.
//
// A step wraps one call that can fail on outside things: a file, a process,
// the display, a movie, data read from a file. Statements that cannot fail
// (property writes, arithmetic, index checks the code makes itself) stand
// outside steps, so that a programming error is not skipped like a missing
// file.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace quenlory::common {

// Hears each exception that ends a step. Tests set one that fails the test
// on a programming error (std::logic_error and the like); the programs set
// none.
using StepFailureHook = std::function<void(std::exception_ptr)>;

// Sets the hook; an empty one removes it. Returns the hook set before.
StepFailureHook SetStepFailureHook(StepFailureHook hook);

// Passes a step's exception to the hook, if one is set. Never throws: a hook
// that throws is ignored like the step.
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
