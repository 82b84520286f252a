// Velmor's start, as its main() runs it over whichever window layer it has.
#pragma once

#include <memory>

#include "platform/api/platform.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

// Creates the title screen, which runs the startup, and shows it unless the
// startup began the exit. The run must live until the program ends; window
// events drive the rest.
std::unique_ptr<Program> StartVelmor(platform::Platform& platform);

}  // namespace quenlory::velmor
