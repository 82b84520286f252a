// Setup's run: its platform and its one window. The installation's
// operations are free functions over an Installer.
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

  // Where the launchers went, for the last word to the user; no launcher is
  // made when the program's path cannot be written into one.
  bool launcherMade = false;
  bool desktopLauncherPlaced = false;
  std::optional<std::string> menuLauncher;
  int batchWaitSecondsLeft = 0;  // shown during the wait before the launchers
  // Whether "URLPath" reached the settings file: without it the installed
  // program looks for its media in the wrong place, which the window says.
  // When the CD's folder cannot be recorded, the install folder is, so that
  // the CD's own value is never left in effect.
  bool mediaPathRecorded = false;
  bool installFolderRecorded = false;
  // What the installer left out or could not do, one line each: the
  // installer's log, written into the install folder after the copy.
  std::vector<std::string> log;
};

}  // namespace quenlory::setup
