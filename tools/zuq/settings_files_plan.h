// The course's profile files and manifests planned from its course file: the
// settings file, a language file an edition and a manifest a lesson, as the
// format library writes them, in the CD's encoding. What the courseware
// would refuse, stop at or cut is a fault naming the course file's line.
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
