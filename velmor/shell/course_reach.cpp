#include "velmor/shell/course_reach.h"

#include "common/text.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

ui::PageReach CoursePageReach(const ProgramState& s) {
  ui::PageReach reach;
  reach.folders.push_back(s.AppFolder);
  if (s.MediaIsUrl) {
    reach.sites.push_back(s.MediaRoot);
  } else {
    reach.folders.push_back(s.MediaRoot);
  }
  reach.folders.push_back(s.CacheRoot);
  std::erase(reach.folders, std::string());
  return reach;
}

void TellPageReach(Program& p) { p.platform.toolkit.setPageReach(CoursePageReach(p.state)); }

bool IsCourseMovieAddress(const ProgramState& s, std::string_view address) {
  return common::ContainsNoCase(address, ".dll") && ui::InReach(CoursePageReach(s), address);
}

}  // namespace quenlory::velmor
