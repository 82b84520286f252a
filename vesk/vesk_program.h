// Vesk's start, as its main() runs it over whichever window layer it has.
#pragma once

#include <memory>

#include "platform/api/platform.h"
#include "vesk/loading_indicator.h"

namespace quenlory::vesk {

// Creates the indicator (hidden), follows the flags as they are now, and
// leaves the watching to its timer. A "Nothing" already "True" means the
// courseware that started Vesk has ended: the program ends at once. The
// indicator must live until the program ends.
std::unique_ptr<LoadingIndicator> StartVesk(platform::Platform& platform);

}  // namespace quenlory::vesk
