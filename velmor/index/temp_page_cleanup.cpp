#include "velmor/index/temp_page_cleanup.h"

#include "common/failures.h"
#include "velmor/index/form3_lesson_index.h"
#include "velmor/session/session.h"

namespace quenlory::velmor {

void ScheduleTempPageCleanup(Session& p) { p.Form3->Timer1.enabled = true; }

void CancelTempPageCleanup(Session& p) {
  if (p.Form3.loaded()) p.Form3->Timer1.enabled = false;
}

void DeleteTempPages(Session& p) {
  platform::FileSystem& fs = p.platform.files;
  common::Step([&] { fs.deleteFile(p.state.TempPage); });
  common::Step([&] { fs.deleteFile(p.state.TempPage2); });
}

}  // namespace quenlory::velmor
