/*
 * Works on names inside host folders: joins and splits paths, recognises reserved names and finds
 * entries without regard to letter case. A look-up first tries the exact spelling and scans the
 * folder only when that fails. FindNameNoCase is the same search with the link flag dropped.
 */
#include "platform/posix/host_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <utility>

#include "common/text.h"

namespace quenlory::platform::posix {

bool IsReservedName(std::string_view name) {
  return name.size() >= kReservedNamePrefix.size() &&
         common::EqualsNoCase(name.substr(0, kReservedNamePrefix.size()), kReservedNamePrefix);
}

std::string JoinHostPath(const std::string& folder, std::string_view name) {
  std::string joined = folder;
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::string HostParent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::optional<std::string> FindNameNoCase(const std::string& folder, const std::string& name) {
  std::optional<FoundEntry> found = FindEntryNoCase(folder, name);
  if (!found) return std::nullopt;
  return std::move(found->name);
}

std::optional<FoundEntry> FindEntryNoCase(const std::string& folder, const std::string& name) {
  struct stat st {};
  // lstat does not follow the entry, so a link whose target is gone still counts as found.
  if (lstat(JoinHostPath(folder, name).c_str(), &st) == 0) return FoundEntry{name, S_ISLNK(st.st_mode)};
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == ".." || IsReservedName(candidate)) continue;
    if (!common::EqualsNoCase(candidate, name)) continue;
    // readdir returns entries in no fixed order, so the smallest name is kept to make the result
    // repeatable: with "Readme" and "README" present, "readme" finds "README".
    if (!best || candidate < *best) best = std::string(candidate);
  }
  closedir(dir);
  if (!best) return std::nullopt;
  // An entry that cannot be looked at now is gone through no more than a link.
  const bool link = lstat(JoinHostPath(folder, *best).c_str(), &st) != 0 || S_ISLNK(st.st_mode);
  return FoundEntry{std::move(*best), link};
}

}  // namespace quenlory::platform::posix
