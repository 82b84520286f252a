#include "velmor/session/course_reach.h"

#include "common/text.h"
#include "velmor/session/session.h"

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

void TellPageReach(Session& p) { p.platform.toolkit.setPageReach(CoursePageReach(p.state)); }

bool IsCourseMovieAddress(const ProgramState& s, std::string_view address) {
  return common::ContainsNoCase(address, ".dll") && ui::InReach(CoursePageReach(s), address);
}

}  // namespace quenlory::velmor
