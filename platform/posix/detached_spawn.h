// Starting a program that runs on its own: nobody waits for it to end.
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
// it: a program that outlives its starter is adopted by another process, so
// its parent does not tell.
inline constexpr const char* kStartedByVariable = "QUENLORY_STARTED_BY";

// Runs argv[0] (a path, not searched on $PATH) with these arguments in
// `workingFolder`, in a session of its own, with the standard descriptors
// only; a thread of this process reaps it, so no zombie is left behind. Its
// environment is this process's, with kStartedByVariable naming this
// process. True once the program is running; false when the folder cannot be
// entered or the file cannot be executed, or when it failed within the time
// `options` watches it.
bool SpawnDetached(const std::vector<std::string>& argv, const std::string& workingFolder,
                   const SpawnOptions& options = {});

}  // namespace quenlory::platform::posix
