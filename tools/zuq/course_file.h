// The course file "course.toml" (TOML, with toml++): the settings, the page
// cipher, the archives, the editions and the lessons of a readable course,
// each checked against what the courseware reads, every fault with its line.
#pragma once

#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

inline constexpr const char* kCourseFile = "course.toml";

// The course file's text into `c`; false when it is no TOML (the fault in
// `errors`), true otherwise, with the faults of its values in `errors`.
bool ReadCourseToml(const std::string& text, CourseSource& c, std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
