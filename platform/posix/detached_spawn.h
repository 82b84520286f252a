// Starting a program that this process never waits for.
#pragma once

#include <string>
#include <vector>

namespace quenlory::platform::posix {

// Runs argv[0] (a path, not searched on $PATH) with these arguments in
// `workingFolder`, in a session of its own, as a grandchild that the init
// process adopts, so no zombie is left behind. True once the program is
// running; false when the folder cannot be entered or the file cannot be
// executed.
bool SpawnDetached(const std::vector<std::string>& argv, const std::string& workingFolder);

}  // namespace quenlory::platform::posix
