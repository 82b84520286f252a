// Starting a program that this process never waits for.
#pragma once

#include <string>
#include <vector>

namespace quenlory::platform::posix {

struct SpawnOptions {
  // Its output and errors go nowhere (a desktop helper's complaints are not
  // the program's).
  bool quiet = false;
  // Up to this long the program is watched: one that ends in this time with
  // a status other than 0 counts as failed. One still running counts as
  // started.
  int failsWithinMs = 0;
};

// The started program finds its starter here, as OwnProcessIdentity() named
// it: the init process adopts the program, so its parent cannot tell.
inline constexpr const char* kStartedByVariable = "QUENLORY_STARTED_BY";

// Runs argv[0] (a path, not searched on $PATH) with these arguments in
// `workingFolder`, in a session of its own, as a grandchild that the init
// process adopts, so no zombie is left behind. Its environment is this
// process's, with kStartedByVariable naming this process. True once the program is
// running; false when the folder cannot be entered or the file cannot be
// executed, or when it failed within the time `options` watches it.
bool SpawnDetached(const std::vector<std::string>& argv, const std::string& workingFolder,
                   const SpawnOptions& options = {});

}  // namespace quenlory::platform::posix
