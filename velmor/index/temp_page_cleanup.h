// The deciphered page files live on disk only until shortly after a browser
// has read them: ScheduleTempPageCleanup arms Form3's 300 ms timer, whose
// tick deletes TempPage and TempPage2.
#pragma once

namespace quenlory::velmor {

struct Program;

void ScheduleTempPageCleanup(Program& p);
// Disarms a pending cleanup: called as a new page is deciphered, whose file
// the timer armed for the page before would delete before the browser has
// read it. The new page's own load arms it again.
void CancelTempPageCleanup(Program& p);

}  // namespace quenlory::velmor
