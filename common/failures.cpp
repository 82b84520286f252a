#include "common/failures.h"

namespace quenlory::common {

namespace {

// The programs run their steps on the one user-interface thread.
StepFailureHook& Hook() {
  static StepFailureHook hook;
  return hook;
}

}  // namespace

StepFailureHook SetStepFailureHook(StepFailureHook hook) {
  std::swap(Hook(), hook);
  return hook;
}

void ReportStepFailure(std::exception_ptr failure) noexcept {
  const StepFailureHook& hook = Hook();
  if (!hook) return;
  try {
    hook(std::move(failure));
  } catch (...) {
  }
}

}  // namespace quenlory::common
