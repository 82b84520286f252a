// The GUI tests' main: one QtRuntime for the whole program, made as the
// programs make theirs. Listing the tests (at build time, with no display)
// needs no application.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "tests/gui/qt/wait_with_events.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
qt::QtRuntime* g_guiRuntime = nullptr;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Tests that move the real pointer (xdotool) get an X server of their own,
  // so that tests running beside them on the shared one feel nothing.
  std::unique_ptr<quenlory::testing::PrivateXServer> screen;
  if (std::getenv("QUENLORY_GUI_PRIVATE_SCREEN")) {
    screen = std::make_unique<quenlory::testing::PrivateXServer>();
    if (screen->display().empty()) return 1;
    setenv("DISPLAY", screen->display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
  }
  // Without a display (plain ctest, no xvfb-run), Qt's offscreen platform.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Pixels are measured one to one; the scaling has tests of its own.
  setenv("QUENLORY_NO_DISPLAY_SCALING", "1", 0);
  const quenlory::testing::TempFolder driveC;
  setenv("QUENLORY_DRIVE_C", driveC.path().c_str(), 1);
  quenlory::qt::QtRuntime runtime(argc, argv, quenlory::qt::QtMediaBackend());
  quenlory::testing::g_guiRuntime = &runtime;
  quenlory::testing::WaitWithEvents();
  return RUN_ALL_TESTS();
}
