// The names an author writes that become paths (pages, recordings, the
// static folder's files, the media scripts): relative, inside the course
// folder once every link is resolved, and read only there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quenlory::zuq {

// A relative path as written, staying inside its folder: not empty, no root,
// no "..", no backslash and no drive ("C:").
bool NamesPathInCourse(const std::string& path);

// The bytes of a file of the course folder, or why it is not read.
struct SourceRead {
  std::optional<std::string> bytes;
  std::string why;
};

// No file of the course is larger than this.
inline constexpr std::uintmax_t kMaxSourceBytes = 16u << 20;

// The file `relative` (a path as NamesPathInCourse takes it) of the course
// folder `folder`, read only when it is a regular file of at most
// kMaxSourceBytes that is still inside the folder once its links are
// resolved; a link that leaves the folder is refused, not followed.
SourceRead ReadCourseFile(const std::string& folder, const std::string& relative);

// The host path that `relative` resolves to inside the course folder, or
// nullopt (with the reason in `why`) when it leaves it or does not exist.
std::optional<std::string> ResolveInCourse(const std::string& folder, const std::string& relative, std::string& why);

}  // namespace quenlory::zuq
