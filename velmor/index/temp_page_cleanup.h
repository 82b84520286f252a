// The deciphered page files live on disk only until shortly after a browser
// has read them: ScheduleTempPageCleanup arms Form3's 300 ms timer, whose
// tick deletes TempPage and TempPage2.
#pragma once

namespace quenlory::velmor {

struct Program;

void ScheduleTempPageCleanup(Program& p);

}  // namespace quenlory::velmor
