// The learner's session for the installer started from a CD, and the user's
// mouse on its window: real clicks through xdotool on the test's own X screen.
#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"

namespace quenlory::testing {

// Runs xdotool on the test's own screen; whether it succeeded.
inline bool XdoTool(const std::string& display, const std::string& arguments) {
  return std::system(("DISPLAY=" + display + " xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

// A left click at a point of the window whose title is `title`, as the
// user's mouse makes it.
inline bool ClickInWindow(const std::string& display, const std::string& title, int x, int y) {
  return XdoTool(display, "search --name '^" + title + "$' mousemove --window %1 " + std::to_string(x) + " " +
                              std::to_string(y) + " click 1");
}

// Whether a window of that title is on the screen: a message box, say.
inline bool WindowShown(const std::string& display, const std::string& title) {
  return XdoTool(display, "search --name '^" + title + "$'");
}

// Presses Return in the window whose title is `title` (a message box), as
// the user takes it in.
inline void AnswerMessageBox(const std::string& display, const std::string& title) {
  XdoTool(display, "search --name '^" + title + "$' windowfocus %1 key Return");
}

// The environment of a learner's desktop session on the test's own screen
// and drive C, with a home below `home`; the program started in it takes a
// picture of the screen at `screenshot` once its window is up.
inline Environment LearnerSession(const std::string& display, const std::string& driveC, const std::string& home,
                                  const std::string& screenshot) {
  return {{"DISPLAY", display},
          {"QUENLORY_DRIVE_C", driveC},
          {"HOME", home},
          {"XDG_CONFIG_HOME", home + "/.config"},
          {"XDG_DATA_HOME", home + "/.local/share"},
          {"QUENLORY_SCREENSHOT", screenshot},
          {"QUENLORY_SCREENSHOT_AFTER_MS", "1500"}};
}

// Where the installer window's buttons are, in its client area: "Install"
// (2640,1680 twips, 855 x 375) and "Exit", later "Run" (3600,1680).
inline constexpr char kInstallerTitle[] = "ZuQ Installation Wizard";
inline constexpr int kInstallX = 212, kRunX = 268, kButtonY = 124;

}  // namespace quenlory::testing
