// A program a build runs (espeak-ng, a drawing script): no shell, and ended with
// zuq, so a killed build leaves nothing writing into its staging folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quenlory::zuq {

// Runs argv[0] (from PATH); true when it exits with 0, else false with a line in `err`.
bool RunChildProgram(const std::vector<std::string>& argv, std::ostream& err);

}  // namespace quenlory::zuq
