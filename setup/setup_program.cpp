/*
 * Loads Form1 before showing its window, then hands the Installer to the caller to own.
 */
#include "setup/setup_program.h"

namespace quenlory::setup {

std::unique_ptr<Installer> StartSetup(platform::Platform& platform) {
  auto installer = std::make_unique<Installer>(platform);
  installer->Form1.load();
  installer->Form1.window.show();
  return installer;
}

}  // namespace quenlory::setup
