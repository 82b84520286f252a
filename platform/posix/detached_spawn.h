// Starting a program that runs on its own: nobody waits for it to end.
#pragma once

#include <string>
#include <vector>

namespace quenlory::platform::posix {

struct SpawnOptions {
  // Its output and errors go nowhere (a desktop helper's complaints are not
  // the program's).
  bool quiet = false;
  // How long the program is watched: ending in this time with a non-zero
  // status is a failure; still running counts as started.
  int failsWithinMs = 0;
};

// Names the starter (its OwnProcessIdentity()) to the started program: the
// parent process does not tell once the starter has ended.
inline constexpr const char* kStartedByVariable = "QUENLORY_STARTED_BY";

// Runs argv[0] (a path, not searched on $PATH) in `workingFolder`, detached
// and reaped (no zombie), kStartedByVariable naming this process. False when
// it cannot start or fails within the time `options` watches it.
bool SpawnDetached(const std::vector<std::string>& argv, const std::string& workingFolder,
                   const SpawnOptions& options = {});

}  // namespace quenlory::platform::posix
