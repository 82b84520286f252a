// Setup's run: its platform and its one window (the steps are free functions).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/platform.h"
#include "setup/form1_installer_window.h"

namespace quenlory::setup {

struct Installer {
  explicit Installer(platform::Platform& p) : platform(p), Form1(*this) {}
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;

  platform::Platform& platform;
  setup::Form1 Form1;

  // Where the launchers went, for the last word to the user.
  bool launcherMade = false;
  bool desktopLauncherPlaced = false;
  std::optional<std::string> menuLauncher;
  int batchWaitSecondsLeft = 0;  // shown during the wait before the launchers
  // Whether "URLPath" reached the settings file (else the program looks for
  // its media in the wrong place, which the window says).
  bool mediaPathRecorded = false;
  bool installFolderRecorded = false;
  // The log, one line a thing left out or failed; written after the copy.
  std::vector<std::string> log;
};

}  // namespace quenlory::setup
