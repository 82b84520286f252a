/*
 * Splits the text of a Windows path into a drive letter and a stack of components, in one pass
 * that starts after the colon once the checks have passed.
 */
#include "platform/posix/windows_path.h"

namespace quenlory::platform::posix {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::optional<WindowsPath> ParseWindowsPath(std::string_view path) {
  if (path.size() > kMaxWindowsPathBytes || path.size() < 2 || !IsAsciiLetter(path[0]) || path[1] != ':')
    return std::nullopt;
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  WindowsPath parsed;
  parsed.drive = (path[0] >= 'a') ? static_cast<char>(path[0] - 'a' + 'A') : path[0];
  std::size_t pos = 2;
  while (pos < path.size()) {
    while (pos < path.size() && IsSeparator(path[pos])) ++pos;
    // When separators end the path, the component found here is empty and is dropped below, so a
    // trailing slash changes nothing.
    std::size_t end = pos;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view component = path.substr(pos, end - pos);
    pos = end;
    if (component.empty() || component == ".") continue;
    // For "C:\a\..\..\b" the first ".." pops "a", the second finds the stack empty and does
    // nothing, and the result is just "b".
    if (component == "..") {
      if (!parsed.components.empty()) parsed.components.pop_back();
      continue;
    }
    parsed.components.emplace_back(component);
  }
  return parsed;
}

}  // namespace quenlory::platform::posix
