// Writing pack archives, for course authors: the programs only read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quenlory::zuq {

struct PackMember {
  std::string name;
  std::string contents;
};

struct PackLayout {
  std::uint8_t shift = 0;      // a transformed byte b is stored as b - shift
  std::int32_t gap = 1;        // bytes before and after every member's contents
  bool plain = false;          // contents flag 0 instead of -1
};

// The archive's bytes: the members in the order given, names always
// transformed, contents below 3000 bytes transformed unless plain. Throws
// std::invalid_argument for a gap outside 1 to 50000 or over 20000 members.
std::string BuildPack(const std::vector<PackMember>& members, const PackLayout& layout);

}  // namespace quenlory::zuq
