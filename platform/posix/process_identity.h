// A process named by its id and start time ("4711.123456", clock ticks since
// boot), since ids are reused.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace quenlory::platform::posix {

// The identity of process `pid`; none when no such process runs.
std::optional<std::string> IdentityOfProcess(pid_t pid);
// This process's identity.
std::string OwnProcessIdentity();
// True while a process with that id and start time runs.
bool IdentityRunning(const std::string& identity);

}  // namespace quenlory::platform::posix
