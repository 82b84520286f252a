// A program zuq runs for a build (espeak-ng, a drawing script): started
// without a shell, and ended with zuq, so that a killed build leaves no
// program writing into its staging folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quenlory::zuq {

// Runs argv[0] (looked up on PATH) with its arguments; true when it exits
// with 0, else false with a line in `err`.
bool RunChildProgram(const std::vector<std::string>& argv, std::ostream& err);

}  // namespace quenlory::zuq
