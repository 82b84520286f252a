// The short form of a page's exercise ("pages/NAME.exercise.toml"): its
// kind, the start link's text and its items, which the build turns into the
// anchors the exercise board reads, in place of "<!-- exercise -->".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

inline constexpr const char* kExerciseMarker = "<!-- exercise -->";

// The markup of the exercise file `file` (relative to the course folder)
// whose text is `text`; nullopt with the faults in `errors`.
std::optional<std::string> ExerciseMarkup(const std::string& file, const std::string& text,
                                          std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
