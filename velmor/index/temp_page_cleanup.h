// Deciphered pages live on disk only until a browser has read them: Form3's
// 300 ms timer deletes TempPage and TempPage2 (the startup and the exit do
// too, for a run killed before the tick).
#pragma once

namespace quenlory::velmor {

struct Session;

void ScheduleTempPageCleanup(Session& p);
// Disarms a pending cleanup as a new page is deciphered, which it would
// delete unread; the new page's load arms it again.
void CancelTempPageCleanup(Session& p);
// Deletes TempPage and TempPage2 where they exist; failures are ignored.
void DeleteTempPages(Session& p);

}  // namespace quenlory::velmor
