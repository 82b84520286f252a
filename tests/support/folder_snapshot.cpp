/*
 * Walks a folder, sorts the paths found and records each with its content or kind and its
 * modification time, so two snapshots can be compared with ==. The two lists run in parallel:
 * entry i has time i.
 */
#include "tests/support/folder_snapshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quenlory::testing {

FolderSnapshot SnapshotOf(const std::string& folder) {
  std::vector<std::filesystem::path> paths;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    paths.push_back(it->path());
  // The directory iterator's order is unspecified; without sorting, equal folders could give
  // different snapshots.
  std::sort(paths.begin(), paths.end());
  FolderSnapshot snapshot;
  for (const auto& path : paths) {
    struct stat st {};
    // lstat describes a link itself, not its target. An entry that vanished since the walk is
    // skipped.
    if (lstat(path.c_str(), &st) != 0) continue;
    std::string what = "<other>";
    if (S_ISDIR(st.st_mode)) {
      what = "<folder>";
    } else if (S_ISLNK(st.st_mode)) {
      what = "<link>";
    } else if (S_ISREG(st.st_mode)) {
      std::ifstream in(path, std::ios::binary);
      what.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    snapshot.entries.push_back(std::filesystem::relative(path, folder).string() + "=" + what);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    snapshot.modifiedNs.push_back(static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec);
  }
  return snapshot;
}

std::ostream& operator<<(std::ostream& out, const FolderSnapshot& snapshot) {
  for (std::size_t i = 0; i < snapshot.entries.size(); ++i)
    out << snapshot.entries[i] << " @" << snapshot.modifiedNs[i] << "\n";
  return out;
}

}  // namespace quenlory::testing
