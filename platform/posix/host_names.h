// Names in host folders: joining them, finding one without regard to letter
// case, and the names this layer keeps for its own helper files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::platform::posix {

// Every helper file this layer writes (attribute sidecars, the temporary files
// of replacing writes) starts with this; such names are never listed and never
// reachable through a Windows path.
inline constexpr std::string_view kReservedNamePrefix = ".quenlory-";
bool IsReservedName(std::string_view name);

// "folder/name", without doubling the root's slash.
std::string JoinHostPath(const std::string& folder, std::string_view name);
// The folder holding `path` ("/" for "/x"); "/" for "/" itself.
std::string HostParent(const std::string& path);

// The entry of `folder` that `name` names: `name` itself when it exists, else
// the first (in byte order) entry equal to it with ASCII letters folded.
// std::nullopt when neither exists or the folder cannot be read. Reserved
// names are never found by folding.
std::optional<std::string> FindNameNoCase(const std::string& folder, const std::string& name);

// FindNameNoCase, also saying whether the entry found is a symbolic link
// (looked at without following it).
struct FoundEntry {
  std::string name;
  bool link = false;
};
std::optional<FoundEntry> FindEntryNoCase(const std::string& folder, const std::string& name);

}  // namespace quenlory::platform::posix
