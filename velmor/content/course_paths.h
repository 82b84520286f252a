// The one rule for the paths that course files name: a manifest's page
// path, the files of a word, a language's base name, the page a print
// deciphers, what the fetcher maps into the cache. Such a path is read below
// a root the program chooses (the program folder, the media root or the
// cache) and names a file inside that root or nothing. The courseware and
// zuq course check both take paths by it, so the check flags exactly what
// the courseware refuses. Links are the file system's concern: it refuses a
// path through one below a course's root.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::velmor {

// The components of a path below a root, split at "\" and "/": a run of
// separators stands for one (the courseware's doubled separators), and a
// leading one is where the path meets its root. std::nullopt when the path
// is refused: it names no file (nothing but separators, or a final
// separator), or a component begins with "." (".", "..", a hidden name: the
// fetcher refuses those anyway), is only dots and blanks (Windows reads such
// a name as its folder), or holds ":" (a drive, or a stream of a file).
std::optional<std::vector<std::string_view>> CoursePathComponents(std::string_view relative);

// Why the rule refuses a path, in words for a course author ("a part \"..\"
// leaves its folder"); std::nullopt when it takes the path.
std::optional<std::string> CoursePathFault(std::string_view relative);

// The path below `root`: root, one "\", and the components joined by single
// backslashes (a root that ends in "\" or "/" gets no second separator).
// std::nullopt when the rule refuses the path. What it gives lies inside root.
std::optional<std::string> JoinCoursePath(std::string_view root, std::string_view relative);

// The part of `path` after its first `rootLength` characters (the root it
// was built on), when that part begins a component of its own: after a
// separator that ends the root or at one that begins the part.
// std::nullopt for "C:\QuenloryX\page.s" below "C:\Quenlory", a path that
// names a file beside the root rather than inside it. An empty root takes
// any path.
std::optional<std::string_view> PartBelowRoot(std::string_view path, std::size_t rootLength);

// Whether `name` is a single component the rule takes: a file's name inside
// the folder it is put in (no separator at all).
bool IsCourseFileName(std::string_view name);

}  // namespace quenlory::velmor
