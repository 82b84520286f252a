// Setup's run: its platform and its one window. The installation's
// operations are free functions over an Installer.
#pragma once

#include <optional>
#include <string>

#include "platform/api/platform.h"
#include "setup/form1_installer_window.h"

namespace quenlory::setup {

struct Installer {
  explicit Installer(platform::Platform& p) : platform(p), Form1(*this) {}
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  platform::Platform& platform;
  setup::Form1 Form1;

  // Where the shortcuts went, for the last word to the user.
  bool desktopLauncherPlaced = false;
  std::optional<std::string> menuLauncher;
  int batchWaitSecondsLeft = 0;  // shown while the batch file runs
  // Whether "URLPath" reached the settings file: without it the installed
  // program looks for its media in the wrong place, which the window says.
  bool mediaPathRecorded = false;
};

}  // namespace quenlory::setup
