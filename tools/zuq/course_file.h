// The course file "course.toml" (toml++): settings, page cipher, archives,
// editions and lessons, checked against what the courseware reads, faults with lines.
#pragma once

#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

inline constexpr const char* kCourseFile = "course.toml";

// Reads the course file into `c`; false when it is no TOML, else true; faults in `errors` either way.
bool ReadCourseToml(const std::string& text, CourseSource& c, std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
