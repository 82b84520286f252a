// Running a built program as a child of the test, as a shell would.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quenlory::testing {

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts `program` with no arguments and the test's environment plus
// `environment`, waits for it, and returns its exit status (-1 when it did
// not exit by itself, 127 when it could not be started).
int RunProgram(const std::string& program, const Environment& environment = {});

}  // namespace quenlory::testing
