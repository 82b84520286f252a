// Running a built program as a child of the test, as a shell would.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quenlory::testing {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts `program` with no arguments and the test's environment plus
// `environment`, waits for it, and returns its exit status (-1 when it did
// not exit by itself, 127 when it could not be started).
int RunProgram(const std::string& program, const Environment& environment = {});

// Starts `program` as RunProgram does, without waiting; its process id, or -1.
int StartProgram(const std::string& program, const Environment& environment = {});
// Waits up to timeoutMs for a child started so to end: its exit status, -1
// when a signal ended it, nullopt when it still runs.
std::optional<int> WaitForExit(int pid, int timeoutMs);

// The processes running the executable file at `hostPath` now (ended ones
// that are not yet reaped left out): for programs started detached.
std::vector<int> ProcessesRunning(const std::string& hostPath);
// Ends them.
void KillProcessesRunning(const std::string& hostPath);

}  // namespace quenlory::testing
