// What another process shows on an X screen, seen from outside it.
#pragma once

#include <string>

namespace quenlory::testing {

// Whether the process `pid` has a window on the screen of `display` that is
// mapped and viewable now (a top-level window carrying its _NET_WM_PID).
bool ShowsAWindow(const std::string& display, int pid);

}  // namespace quenlory::testing
