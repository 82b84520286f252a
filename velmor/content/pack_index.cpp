#include "velmor/content/pack_index.h"

#include <algorithm>

namespace quenlory::velmor {

PackIndexCache::Index PackIndexCache::Build(platform::ReadableFile& file, const PackHeader& header,
                                            std::uint8_t shift, const platform::FileStamp& stamp) {
  Index index{.stamp = stamp, .shift = shift, .firstEntry = {}};
  // The header's count is bounded, and a walk never finds more entries.
  index.firstEntry.reserve(static_cast<std::size_t>(std::max<std::int32_t>(header.memberCount, 0)));
  PackWalker walk(file, header, shift);
  while (std::optional<PackEntry> entry = walk.next()) {
    common::LowerAsciiInPlace(entry->name);
    index.firstEntry.try_emplace(std::move(entry->name), entry->offset);  // keeps the first
  }
  return index;
}

std::optional<PackEntry> PackIndexCache::find(const std::string& archive, platform::ReadableFile& file,
                                              const PackHeader& header, std::uint8_t shift,
                                              std::string_view lowerName) {
  const std::optional<platform::FileStamp> stamp = file.stamp();
  if (!stamp) return FindPackMember(file, header, shift, lowerName);
  auto it = archives_.find(archive);
  if (it == archives_.end() || it->second.stamp != *stamp || it->second.shift != shift) {
    archives_.erase(archive);
    it = archives_.emplace(archive, Build(file, header, shift, *stamp)).first;
  }
  const auto hit = it->second.firstEntry.find(std::string(lowerName));
  if (hit == it->second.firstEntry.end()) return std::nullopt;
  std::optional<PackEntry> entry = ReadPackEntry(file, header, shift, hit->second);
  if (entry && common::ToLowerAscii(entry->name) == lowerName) return entry;
  // The file changed under an equal stamp: forget the index, walk instead.
  archives_.erase(it);
  return FindPackMember(file, header, shift, lowerName);
}

}  // namespace quenlory::velmor
