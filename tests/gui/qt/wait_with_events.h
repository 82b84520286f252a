// A GUI test program waits with its event loop running: what its tests wait
// for arrives as events.
#pragma once

#include <QTest>

#include "tests/support/wait_until.h"

namespace quenlory::testing {

// Makes every WaitUntil of the program let events run between its looks.
inline void WaitWithEvents() {
  SetWaitIdle([] { QTest::qWait(10); });
}

}  // namespace quenlory::testing
