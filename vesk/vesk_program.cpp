/*
 * Builds the indicator, polls once and hands the caller sole ownership.
 */
#include "vesk/vesk_program.h"

namespace quenlory::vesk {

std::unique_ptr<LoadingIndicator> StartVesk(platform::Platform& platform) {
  auto indicator = std::make_unique<LoadingIndicator>(platform);
  // Without this, the flags would wait for the timer's first tick.
  indicator->poll();
  return indicator;
}

}  // namespace quenlory::vesk
