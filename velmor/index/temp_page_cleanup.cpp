/*
 * Arms, disarms and carries out the deletion of the two temporary page files.
 */
#include "velmor/index/temp_page_cleanup.h"

#include "common/failures.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

void ScheduleTempPageCleanup(Program& p) { p.Form3->Timer1.enabled = true; }

void CancelTempPageCleanup(Program& p) {
  if (p.Form3.loaded()) p.Form3->Timer1.enabled = false;
}

void DeleteTempPages(Program& p) {
  platform::FileSystem& fs = p.platform.files;
  // Each deletion has its own Step, so a failure on TempPage does not skip TempPage2.
  common::Step([&] { fs.deleteFile(p.state.TempPage); });
  common::Step([&] { fs.deleteFile(p.state.TempPage2); });
}

}  // namespace quenlory::velmor
