// Velmor's start, as its main() runs it over whichever window layer it has.
#pragma once

#include <memory>

#include "platform/api/platform.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

// Creates the title screen (the startup) and shows it unless the startup
// began the exit; the run lives until the program ends.
std::unique_ptr<Program> StartVelmor(platform::Platform& platform);

}  // namespace quenlory::velmor
