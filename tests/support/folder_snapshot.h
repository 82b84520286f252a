// What a folder holds, to check that a program left it alone: every entry
// below it, a file's content, and each entry's modification time.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace quenlory::testing {

struct FolderSnapshot {
  std::vector<std::string> entries;  // "relative/path=content", "<folder>" or "<other>" for the rest
  std::vector<std::int64_t> modifiedNs;
  bool operator==(const FolderSnapshot&) const = default;
};

// Links below the folder are recorded as links, never followed.
FolderSnapshot SnapshotOf(const std::string& folder);

std::ostream& operator<<(std::ostream& out, const FolderSnapshot& snapshot);

}  // namespace quenlory::testing
