// Setup's start, as its main() runs it over whichever window layer it has.
#pragma once

#include <memory>

#include "platform/api/platform.h"
#include "setup/installer.h"

namespace quenlory::setup {

// Creates the installer window, runs its load step and shows it. The run
// must live until the program ends; the window's events drive the rest.
std::unique_ptr<Installer> StartSetup(platform::Platform& platform);

}  // namespace quenlory::setup
