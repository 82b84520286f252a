// Author-written names that become paths (pages, recordings, static files, media
// scripts): relative, inside the course folder with links resolved, read only there.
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

// The course file `relative` (as NamesPathInCourse takes it) of `folder`, read only
// when a regular file of at most kMaxSourceBytes still inside the folder with its
// links resolved; a link leaving the folder is refused, not followed.
SourceRead ReadCourseFile(const std::string& folder, const std::string& relative);

// The host path that `relative` resolves to inside the course folder, or
// nullopt (with the reason in `why`) when it leaves it or does not exist.
std::optional<std::string> ResolveInCourse(const std::string& folder, const std::string& relative, std::string& why);

}  // namespace quenlory::zuq
