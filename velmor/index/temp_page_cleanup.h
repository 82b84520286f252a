// The deciphered page files live on disk only until shortly after a browser
// has read them: ScheduleTempPageCleanup arms Form3's 300 ms timer, whose
// tick deletes TempPage and TempPage2. A run that was killed before the tick
// leaves them: the startup and the exit delete them too.
#pragma once

namespace quenlory::velmor {

struct Session;

void ScheduleTempPageCleanup(Session& p);
// Disarms a pending cleanup: called as a new page is deciphered, whose file
// the timer armed for the page before would delete before the browser has
// read it. The new page's own load arms it again.
void CancelTempPageCleanup(Session& p);
// Deletes TempPage and TempPage2 where they exist; failures are ignored.
void DeleteTempPages(Session& p);

}  // namespace quenlory::velmor
