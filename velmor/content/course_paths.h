// The one rule for paths course files name (page paths, word files, language
// names, printed pages, what the fetcher caches): read below a root the program
// chooses, naming a file inside it or nothing. The courseware and zuq's course
// check share it, so the check flags exactly what the courseware refuses. Links
// are the file system's: it refuses a path through one below a course's root.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::velmor {

// A path's components below a root, split at "\" and "/" (a run of separators is
// one; a leading one meets the root). std::nullopt when refused: it names no file
// (only separators, or a final one), or a component begins with "." (".", "..",
// hidden), is only dots and blanks (Windows reads it as its folder), or holds ":"
// (a drive or a file's stream).
std::optional<std::vector<std::string_view>> CoursePathComponents(std::string_view relative);

// Why the rule refuses a path, in words for a course author ("a part \"..\"
// leaves its folder"); std::nullopt when it takes the path.
std::optional<std::string> CoursePathFault(std::string_view relative);

// root, one "\", and the components joined by "\" (no second separator after a
// root ending in one); std::nullopt when refused. The result lies inside root.
std::optional<std::string> JoinCoursePath(std::string_view root, std::string_view relative);

// `path` after its first `rootLength` characters, when that part begins a
// component of its own; std::nullopt for "C:\QuenloryX\page.s" below
// "C:\Quenlory" (beside the root, not inside it). An empty root takes any path.
std::optional<std::string_view> PartBelowRoot(std::string_view path, std::size_t rootLength);

// Whether `name` is a single component the rule takes (no separator at all).
bool IsCourseFileName(std::string_view name);

}  // namespace quenlory::velmor
