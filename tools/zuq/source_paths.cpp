/*
 * Checks a name in two stages before a file is opened: NamesPathInCourse judges the text alone,
 * then ResolveInCourse asks the file system where the name leads and compares that with the course
 * folder. ReadCourseFile runs both, then looks at type and size before it reads. On failure
 * `bytes` stays unset and `why` holds the reason.
 */
#include "tools/zuq/source_paths.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quenlory::zuq {

namespace fs = std::filesystem;

bool NamesPathInCourse(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute() || path.find('\\') != std::string::npos) return false;
  // "C:x" names drive C where the course is read on Windows.
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') return false;
  // Whole components are compared with "..", so "a..b" passes and "a/../b" does not. A colon is
  // refused in each component, not just after a drive letter.
  for (const auto& part : p)
    if (part == ".." || part.string().find(':') != std::string::npos) return false;
  return true;
}

std::optional<std::string> ResolveInCourse(const std::string& folder, const std::string& relative, std::string& why) {
  if (!NamesPathInCourse(relative)) {
    why = "'" + relative + "' is not a relative path inside the course folder";
    return std::nullopt;
  }
  std::error_code ec;
  // The folder is resolved too; otherwise a course folder that is itself reached through a link
  // would not be a prefix of its own files.
  const fs::path root = fs::canonical(folder, ec);
  if (ec) {
    why = "the course folder cannot be read";
    return std::nullopt;
  }
  const fs::path resolved = fs::canonical(root / relative, ec);
  if (ec) {
    why = "cannot be read";
    return std::nullopt;
  }
  // Both are canonical, so inside means a prefix of whole components.
  const auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  // With the root /c/one, the path /c/one2/x differs at the component "one", before the root's
  // end, and is refused; comparing characters would have let it pass.
  if (rootEnd != root.end()) {
    why = "links to " + resolved.string() + ", outside the course folder";
    return std::nullopt;
  }
  return resolved.string();
}

SourceRead ReadCourseFile(const std::string& folder, const std::string& relative) {
  SourceRead read;
  const std::optional<std::string> path = ResolveInCourse(folder, relative, read.why);
  if (!path) return read;
  std::error_code ec;
  // Folders, devices and pipes are turned away before the open, which could wait on a pipe.
  const fs::file_status status = fs::symlink_status(*path, ec);
  if (ec || !fs::is_regular_file(status)) {
    read.why = "not a file";
    return read;
  }
  const std::uintmax_t size = fs::file_size(*path, ec);
  // file_size gives the largest value on an error, so `ec` decides which reason is told. Shifting
  // the limit back by 20 prints it as 16 MiB.
  if (ec || size > kMaxSourceBytes) {
    read.why = ec ? "cannot be read" : "larger than " + std::to_string(kMaxSourceBytes >> 20) + " MiB";
    return read;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    read.why = "cannot be read";
    return read;
  }
  read.bytes = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return read;
}

}  // namespace quenlory::zuq
