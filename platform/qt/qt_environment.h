// The environment variables of the window layer. The programs themselves
// read none; these are for people running them on odd screens and for tests.
#pragma once

#include <optional>

#include <QString>

namespace quenlory::qt {

// QUENLORY_NO_DISPLAY_SCALING=1: windows are shown at their own size on the
// real screen, and the display reports the real screen's size.
inline constexpr const char* kNoDisplayScalingVariable = "QUENLORY_NO_DISPLAY_SCALING";
// QUENLORY_PRINT_TO_PDF=<host folder>: printed pages become PDF files there
// instead of going to a printer.
inline constexpr const char* kPrintToPdfVariable = "QUENLORY_PRINT_TO_PDF";
// QUENLORY_SCREENSHOT=<host .png file>: a picture of the virtual screen taken
// QUENLORY_SCREENSHOT_AFTER_MS (default 2000) after the first window shows.
inline constexpr const char* kScreenshotVariable = "QUENLORY_SCREENSHOT";
inline constexpr const char* kScreenshotAfterVariable = "QUENLORY_SCREENSHOT_AFTER_MS";

// QUENLORY_QUIT_WHEN_SHOWN=1: the program ends as soon as its first window is
// on the screen, for timing its start.
inline constexpr const char* kQuitWhenShownVariable = "QUENLORY_QUIT_WHEN_SHOWN";

// QUENLORY_WEBENGINE_DETAILS=1: the web engine prints its set-up
// (qt.webenginecontext) and Chromium's log lines, otherwise silenced.
inline constexpr const char* kWebEngineDetailsVariable = "QUENLORY_WEBENGINE_DETAILS";

// Whether Qt has a display to open: DISPLAY or WAYLAND_DISPLAY for the
// desktop platforms, none needed for the others (QT_QPA_PLATFORM=offscreen).
bool DisplayAvailable();

bool DisplayScalingEnabled();
bool WebEngineDetailsWanted();
bool QuitWhenShown();
std::optional<QString> PrintToPdfFolder();

struct ScreenshotRequest {
  QString file;
  int afterMs = 2000;
};
std::optional<ScreenshotRequest> ScreenshotFromEnvironment();

}  // namespace quenlory::qt
