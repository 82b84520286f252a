// Vesk's start, as its main() runs it over whichever window layer it has.
#pragma once

#include <memory>

#include "platform/api/platform.h"
#include "vesk/loading_indicator.h"

namespace quenlory::vesk {

// Creates the indicator, follows the flags once and leaves the rest to its
// timer (a "Nothing" already "True" ends the program). It must live until
// the program ends.
std::unique_ptr<LoadingIndicator> StartVesk(platform::Platform& platform);

}  // namespace quenlory::vesk
