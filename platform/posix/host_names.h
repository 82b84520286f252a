// Names in host folders: joining them, finding one without regard to letter
// case, and the names this layer keeps for its own helper files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

// The prefix of this layer's helper files (sidecars, temporary files): never
// listed, never reachable through a Windows path.
inline constexpr std::string_view kReservedNamePrefix = ".quenlory-";
bool IsReservedName(std::string_view name);

// "folder/name", without doubling the root's slash.
std::string JoinHostPath(const std::string& folder, std::string_view name);
// The folder holding `path` ("/" for "/x"); "/" for "/" itself.
std::string HostParent(const std::string& path);

// `name` in `folder` when it exists, else the first entry (byte order) equal
// to it with ASCII case folded, never a reserved name; std::nullopt if none.
std::optional<std::string> FindNameNoCase(const std::string& folder, const std::string& name);

// FindNameNoCase, also saying whether the entry found is a symbolic link
// (looked at without following it).
struct FoundEntry {
  std::string name;
  bool link = false;
};
std::optional<FoundEntry> FindEntryNoCase(const std::string& folder, const std::string& name);

}  // namespace quenlory::platform::posix
