/*
 * Splits a relative course path into components and refuses it whole when one breaks the naming
 * rule. SplitCoursePath decides this for both the parts and the fault text, so the two agree, and
 * joining and the file name test build on the parts. PartBelowRoot works apart from them, by
 * length alone.
 */
#include "velmor/content/course_paths.h"

#include <algorithm>

namespace quenlory::velmor {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Why one component is refused; nullptr when it is taken.
const char* ComponentFault(std::string_view part) {
  if (part.front() == '.') return "begins with \".\" (\".\", \"..\" and hidden names name no course file)";
  // Names led by a dot are already refused above, so this catches those led by a blank, such as "
  // .".
  if (part.find_first_not_of(". ") == std::string_view::npos) return "is only dots and blanks";
  if (part.find(':') != std::string_view::npos) return "holds \":\" (a drive)";
  return nullptr;
}

// The components, or the fault of the first refused one.
struct Split {
  // Views into the caller's text, which must outlive them; emptied when a component is refused.
  std::vector<std::string_view> parts;
  std::optional<std::string> fault;
};

Split SplitCoursePath(std::string_view relative) {
  Split split;
  // Refusing a final separator also refuses a path of separators only, so a path that is taken has
  // at least one component.
  if (relative.empty() || IsSeparator(relative.back())) {
    split.fault = relative.empty() ? "is empty" : "ends in a separator (it names a folder)";
    return split;
  }
  std::size_t at = 0;
  while (at < relative.size()) {
    while (at < relative.size() && IsSeparator(relative[at])) ++at;
    std::size_t end = at;
    while (end < relative.size() && !IsSeparator(relative[end])) ++end;
    const std::string_view part = relative.substr(at, end - at);
    at = end;
    if (part.empty()) continue;
    if (const char* fault = ComponentFault(part)) {
      split.fault = "a part \"" + std::string(part) + "\" " + fault;
      split.parts.clear();
      return split;
    }
    split.parts.push_back(part);
  }
  return split;
}

}  // namespace

std::optional<std::vector<std::string_view>> CoursePathComponents(std::string_view relative) {
  Split split = SplitCoursePath(relative);
  if (split.fault) return std::nullopt;
  return std::move(split.parts);
}

std::optional<std::string> CoursePathFault(std::string_view relative) { return SplitCoursePath(relative).fault; }

std::optional<std::string> JoinCoursePath(std::string_view root, std::string_view relative) {
  const std::optional<std::vector<std::string_view>> parts = CoursePathComponents(relative);
  if (!parts) return std::nullopt;
  std::string path(root);
  for (std::size_t i = 0; i < parts->size(); ++i) {
    // An empty root gets a separator too: "a/b" becomes "\a\b", and below "C:\Q\" it becomes
    // "C:\Q\a\b".
    if (i > 0 || path.empty() || !IsSeparator(path.back())) path += '\\';
    path += (*parts)[i];
  }
  return path;
}

std::optional<std::string_view> PartBelowRoot(std::string_view path, std::size_t rootLength) {
  // Clamped because substr throws past the end; a path no longer than the root gives an empty
  // view, not nullopt.
  rootLength = std::min(rootLength, path.size());
  const std::string_view below = path.substr(rootLength);
  const bool rootEnds = rootLength == 0 || IsSeparator(path[rootLength - 1]);
  if (!rootEnds && !below.empty() && !IsSeparator(below.front())) return std::nullopt;
  return below;
}

bool IsCourseFileName(std::string_view name) {
  // The separator test comes on top because the component rule alone takes "\a" and "a\b".
  return name.find_first_of("\\/") == std::string_view::npos && CoursePathComponents(name).has_value();
}

}  // namespace quenlory::velmor
