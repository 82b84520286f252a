// The lexical form of a Windows path: a drive letter and the components below
// the drive's root. Nothing here looks at the host.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::platform::posix {

// Windows' own limit on a path's length; longer input is refused unread.
inline constexpr std::size_t kMaxWindowsPathBytes = 32767;

struct WindowsPath {
  char drive = 'C';                     // upper-case letter
  std::vector<std::string> components;  // bytes as given, never "", "." or ".."
};

// "C:\Quenlory\Data\ZuQ.ini", "c:/x//y\.\z": a drive letter, ":", components
// split at "\" or "/"; empty and "." dropped, ".." stops at the root. Nothing
// for a path without a drive (relative, "\x", UNC), with a NUL, or longer than
// kMaxWindowsPathBytes.
std::optional<WindowsPath> ParseWindowsPath(std::string_view path);

}  // namespace quenlory::platform::posix
