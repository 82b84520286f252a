// A page's exercise in short form ("pages/NAME.exercise.toml": kind, start link
// text, items), built into the board's anchors in place of "<!-- exercise -->".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

inline constexpr const char* kExerciseMarker = "<!-- exercise -->";

// The markup of exercise file `file` (course-relative) of `text`; nullopt with faults in `errors`.
std::optional<std::string> ExerciseMarkup(const std::string& file, const std::string& text,
                                          std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
