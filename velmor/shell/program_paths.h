// The program folder and the files a page is deciphered into.
#pragma once

namespace quenlory::velmor {

struct Program;

// AppFolder = the program folder, with a final backslash added when missing.
void InitPaths(Program& p);

// TempPage and TempPage2 under the program folder's "m1".
void InitTempPagePaths(Program& p);

}  // namespace quenlory::velmor
