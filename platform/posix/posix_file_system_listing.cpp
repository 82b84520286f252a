// PosixFileSystem's folder listings: files, folders and the other entries,
// in Windows names, sorted without regard to letter case.
#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/codepage.h"
#include "common/text.h"
#include "platform/posix/host_names.h"
#include "platform/posix/host_stat.h"

namespace quenlory::platform::posix {

namespace {

enum class EntryKind { File, Folder, Other };

// What a folder entry is, as the lists see it; a link where links are
// refused is Other, as is one that points nowhere.
EntryKind KindOf(int folderFd, const dirent& entry, Links links) {
  unsigned char type = entry.d_type;
  if (type == DT_LNK && links == Links::Refused) return EntryKind::Other;
  // Some file systems leave d_type unknown, and a followed link must be judged by its target, so
  // both cases ask fstatat.
  if (type == DT_LNK || type == DT_UNKNOWN) {
    struct stat st {};
    // Where links are refused, only an unknown type gets this far. Not following keeps a link from
    // passing as its target, so it ends up as Other.
    const int flags = links == Links::Refused ? AT_SYMLINK_NOFOLLOW : 0;
    if (fstatat(folderFd, entry.d_name, &st, flags) != 0) return EntryKind::Other;
    type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
  }
  if (type == DT_DIR) return EntryKind::Folder;
  if (type == DT_REG) return EntryKind::File;
  return EntryKind::Other;
}

// Lists the entries of one kind. A folder that can't be opened gives an empty list, just as an
// empty one does.
std::vector<std::string> ListEntries(const HostPath& host, EntryKind kind) {
  DIR* dir = opendir(host.path.c_str());
  if (dir == nullptr) return {};
  // Pairs sort by folded name first and by the name itself on a tie, so the order doesn't depend
  // on readdir: "b.txt", "a.TXT" and "A.txt" come out as "A.txt", "a.TXT", "b.txt".
  std::vector<std::pair<std::string, std::string>> keyed;  // folded name, name
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || IsReservedName(name)) continue;
    if (KindOf(dirfd(dir), *entry, LinksOf(host)) != kind) continue;
    // The conversion copies the name, which readdir may overwrite on its next call. Folding comes
    // after it, so the order follows the names the caller sees.
    std::string windowsName = common::Utf8ToCp1256(name);
    std::string folded = common::ToLowerAscii(windowsName);
    keyed.emplace_back(std::move(folded), std::move(windowsName));
  }
  // This also closes the descriptor that dirfd lent to KindOf.
  closedir(dir);
  std::sort(keyed.begin(), keyed.end());
  std::vector<std::string> names;
  names.reserve(keyed.size());
  for (auto& entry : keyed) names.push_back(std::move(entry.second));
  return names;
}

}  // namespace

std::vector<std::string> PosixFileSystem::listFiles(const std::string& folder) {
  const auto host = paths_.resolve(folder);
  return host ? ListEntries(*host, EntryKind::File) : std::vector<std::string>{};
}

std::vector<std::string> PosixFileSystem::listFolders(const std::string& folder) {
  const auto host = paths_.resolve(folder);
  return host ? ListEntries(*host, EntryKind::Folder) : std::vector<std::string>{};
}

std::vector<std::string> PosixFileSystem::listOtherEntries(const std::string& folder) {
  const auto host = paths_.resolve(folder);
  return host ? ListEntries(*host, EntryKind::Other) : std::vector<std::string>{};
}

}  // namespace quenlory::platform::posix
