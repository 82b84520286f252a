// What a test of a courseware process looks at from outside: waiting for a
// state, the processes below a program, whether one still runs.
#pragma once

#include <vector>

#include "tests/support/wait_until.h"

namespace quenlory::testing {

// Every process below `root` now, by their parent links in /proc.
std::vector<int> Descendants(int root);
// The processes below `root` once none has come or gone for half a second
// (a program starting its helpers), or as they are when the wait is up.
std::vector<int> SettledDescendants(int root);

bool Running(int pid);

}  // namespace quenlory::testing
