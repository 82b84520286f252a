// The program folder and the files a page is deciphered into.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

struct Session;

// AppFolder = the program folder, with a final backslash added when missing.
void InitPaths(Session& p);

// TempPage and TempPage2 under the program folder's "m1".
void InitTempPagePaths(Session& p);

// AppFolder joined with `relative` by one backslash ("Data\x" = "\Data\x").
std::string ProgramPath(const Session& p, std::string_view relative);

}  // namespace quenlory::velmor
