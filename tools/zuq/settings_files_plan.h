// The profile files and manifests planned from the course file (settings, a
// language file an edition, a manifest a lesson) in the CD's encoding; what the
// courseware would refuse, stop at or cut is a fault at the course file's line.
#pragma once

#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

struct PlannedText {
  std::string path;  // in the CD ("Data/ZuQ.ini")
  std::string bytes;
};

// `src` is the course folder, where the manifests' pages are looked for.
std::vector<PlannedText> PlanSettingsFiles(const CourseSource& c, const std::string& src,
                                           std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
