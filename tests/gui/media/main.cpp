// The media peers' tests need a QApplication, and Qt WebEngine needs its
// switches before that.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/web_engine_setup.h"
#include "tests/gui/qt/wait_with_events.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time, with no display) needs no application.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  quenlory::qt::PrepareWebEngine();
  QApplication app(argc, argv);
  quenlory::testing::WaitWithEvents();
  return RUN_ALL_TESTS();
}
