// Which process is which, beyond its number: a process id is reused once its
// process has ended, so a process is named by its id and the time it started
// ("4711.123456", the start in clock ticks since boot, from /proc).
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace quenlory::platform::posix {

// The identity of process `pid`; none when no such process runs.
std::optional<std::string> IdentityOfProcess(pid_t pid);
// This process's identity.
std::string OwnProcessIdentity();
// True while the process named by `identity` runs: its id is in use by a
// process that started at the same moment. A text that is no identity names
// no running process.
bool IdentityRunning(const std::string& identity);

}  // namespace quenlory::platform::posix
