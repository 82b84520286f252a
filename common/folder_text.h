// A Windows folder path with or without its final backslash, as the programs
// join folders and names by plain concatenation.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::common {

std::string WithTrailingBackslash(std::string folder);
std::string WithoutTrailingBackslash(std::string folder);

// `relative` below `folder` with exactly one backslash between them:
// "C:\Quenlory\" and "\Data\but.swf" give "C:\Quenlory\Data\but.swf".
std::string JoinFolder(std::string_view folder, std::string_view relative);

}  // namespace quenlory::common
