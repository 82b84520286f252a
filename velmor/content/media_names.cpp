/*
 * String helpers that take media paths apart and build names and addresses from them, without
 * looking at the disk.
 */
#include "velmor/content/media_names.h"

#include <algorithm>

#include "velmor/content/course_paths.h"

namespace quenlory::velmor {

namespace {

// Output is not scanned again: "a///b" with the pair "//" gives "a//b", since the first two
// slashes become one and the third is copied. A lone last character compares unequal to a pair and
// is copied too.
std::string ReplacePairs(std::string_view text, std::string_view pair, std::string_view single) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, pair.size(), pair) == 0) {
      out += single;
      at += pair.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> WebAddressOf(std::string_view root, std::string_view below) {
  // For a root that is empty or all separators the search gives npos, and npos + 1 wraps to 0,
  // leaving an empty root.
  root = root.substr(0, root.find_last_not_of("\\/") + 1);
  std::optional<std::string> address = JoinCoursePath(root, below);
  if (address) std::replace(address->begin(), address->end(), '\\', '/');
  return address;
}

std::string FileNameOf(std::string_view path) {
  std::size_t last = path.rfind('/');
  if (last == std::string_view::npos) last = path.rfind('\\');
  if (last == std::string_view::npos) return {};
  return std::string(path.substr(last + 1));
}

std::string NormalizeSlashes(std::string_view path) {
  std::string_view lead;
  if (path.starts_with("\\\\"))
    lead = "\\\\";
  else if (path.starts_with("//"))
    lead = "//";
  // The lead is set aside before collapsing, so "///a" keeps all three slashes: "//" as the lead
  // and a single "/" after it.
  path.remove_prefix(lead.size());
  const std::string slashes = ReplacePairs(path, "//", "/");
  return std::string(lead) + ReplacePairs(slashes, "\\\\", "\\");
}

std::string EncipheredPageOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return std::string(path.substr(0, dot)) + ".s";
}

}  // namespace quenlory::velmor
