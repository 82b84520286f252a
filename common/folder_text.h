// A Windows folder path with or without its final backslash, as the programs
// join folders and names by plain concatenation.
#pragma once

#include <string>

namespace quenlory::common {

std::string WithTrailingBackslash(std::string folder);
std::string WithoutTrailingBackslash(std::string folder);

}  // namespace quenlory::common
