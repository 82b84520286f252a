/*
 * Finds the first entry of a given name in a pack archive without walking the archive on each
 * lookup. PackIndexCache::find keeps one Index per archive path; Build walks the archive once,
 * gathers names and start offsets, then hashes the first entry of each name into a table. A hit
 * yields just an offset, so the entry is read again from the file and its name compared before it
 * is returned. Callers must pass the name in small letters.
 */
#include "velmor/content/pack_index.h"

#include <algorithm>
#include <bit>

namespace quenlory::velmor {

namespace {

// FNV-1a, then mixed so that the low bits that pick a slot depend on every byte.
std::uint32_t HashStart() { return 2166136261u; }
std::uint32_t HashStep(std::uint32_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }
// Multiplication carries upwards only, so the shifts fold high bits back into the low ones that
// the slot mask keeps.
std::uint32_t HashEnd(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  return h ^ (h >> 15);
}

// Build repeats these steps inline while it restores a name. The two must stay in step, or lookups
// would start at the wrong slots and miss.
std::uint32_t HashOf(std::string_view lowerName) {
  std::uint32_t h = HashStart();
  for (const char c : lowerName) h = HashStep(h, c);
  return HashEnd(h);
}

}  // namespace

PackIndexCache::Index::Slot& PackIndexCache::Index::slotFor(std::string_view lowerName, std::uint32_t hash) {
  // The table has more slots than the walk can find entries, so a free one
  // ends every probe.
  const std::size_t mask = table.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = table[at];
    if (slot.named == 0) return slot;
    // The hash is compared first to spare most string comparisons; the names still decide, since
    // two names can share a hash.
    if (slot.hash == hash && nameOf(entries[slot.named - 1]) == lowerName) return slot;
  }
}

std::optional<std::uint64_t> PackIndexCache::Index::find(std::string_view lowerName) {
  // An archive with no members has no table, and slotFor needs at least one slot to probe.
  if (table.empty()) return std::nullopt;
  const Slot& slot = slotFor(lowerName, HashOf(lowerName));
  if (slot.named == 0) return std::nullopt;
  return entries[slot.named - 1].entry;
}

PackIndexCache::Index PackIndexCache::Build(platform::ReadableFile& file, const formats::PackHeader& header,
                                            std::uint8_t shift, const platform::FileStamp& stamp) {
  Index index{.stamp = stamp, .shift = shift, .names = {}, .entries = {}, .table = {}};
  // The header's count is bounded, and a walk never finds more entries.
  const auto count = static_cast<std::size_t>(std::max<std::int32_t>(header.memberCount, 0));
  if (count == 0) return index;
  index.entries.reserve(count);
  // A first guess of 16 bytes a name, capped at the file size; longer names still make the string
  // grow.
  index.names.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), count * 16)));
  formats::PackWalker walk(file, header, shift);
  while (const std::optional<formats::PackEntryView> entry = walk.nextView()) {
    const std::size_t at = index.names.size();
    index.names.resize(at + entry->storedName.size());
    // Taken after the resize, which may move the buffer. For the same reason entries keep an
    // offset into `names`, not a pointer.
    char* name = index.names.data() + at;
    std::uint32_t h = HashStart();
    for (const char stored : entry->storedName) {
      *name = formats::RestoredLowerPackByte(stored, shift);
      h = HashStep(h, *name++);
    }
    index.entries.push_back({.entry = entry->offset,
                             .nameAt = at,
                             .nameLength = static_cast<std::uint32_t>(entry->storedName.size()),
                             .hash = HashEnd(h)});
  }
  // A power of two lets slotFor use a mask in place of a remainder. For 3 members, 3 + 1 + 1 = 5
  // rounds up to 8 slots, so at least 5 stay free.
  index.table.assign(std::bit_ceil(count + count / 2 + 1), Index::Slot{});
  for (std::size_t i = 0; i < index.entries.size(); ++i) {
    const Index::Named& named = index.entries[i];
    Index::Slot& slot = index.slotFor(index.nameOf(named), named.hash);
    if (slot.named == 0) slot = {.hash = named.hash, .named = static_cast<std::uint32_t>(i + 1)};  // keeps the first
  }
  return index;
}

std::optional<formats::PackEntry> PackIndexCache::find(const std::string& archive, platform::ReadableFile& file,
                                                       const formats::PackHeader& header, std::uint8_t shift,
                                                       std::string_view lowerName) {
  const std::optional<platform::FileStamp> stamp = file.stamp();
  if (!stamp) return formats::FindPackMember(file, header, shift, lowerName);
  auto it = archives_.find(archive);
  if (it == archives_.end() || it->second.stamp != *stamp || it->second.shift != shift) {
    // The erase has to come first: emplace does nothing when the key exists and would keep the
    // stale index. If Build throws, no index is left for this archive.
    archives_.erase(archive);
    it = archives_.emplace(archive, Build(file, header, shift, *stamp)).first;
  }
  const std::optional<std::uint64_t> hit = it->second.find(lowerName);
  // A miss in a current index is final; the archive is not walked to confirm it.
  if (!hit) return std::nullopt;
  std::optional<formats::PackEntry> entry = formats::ReadPackEntry(file, header, shift, *hit);
  if (entry && common::ToLowerAscii(entry->name) == lowerName) return entry;
  // The file changed under an equal stamp: forget the index, walk instead.
  archives_.erase(it);
  return formats::FindPackMember(file, header, shift, lowerName);
}

}  // namespace quenlory::velmor
