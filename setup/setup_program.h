// Setup's start, as its main() runs it over whichever window layer it has.
#pragma once

#include <memory>

#include "platform/api/platform.h"
#include "setup/installer.h"

namespace quenlory::setup {

// Creates, loads and shows the installer window; the run lives until the end.
std::unique_ptr<Installer> StartSetup(platform::Platform& platform);

}  // namespace quenlory::setup
