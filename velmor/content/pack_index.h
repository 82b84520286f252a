// Where each name first occurs in a pack archive, so a word card's many lookups
// do not walk thousands of entry headers each time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "velmor/formats/pack_archive.h"

namespace quenlory::velmor {

class PackIndexCache {
 public:
  // FindPackMember's answer (the first whole entry named lowerName in `archive`,
  // open as `file`) through an index built on the first lookup and dropped when the
  // file's stamp or the shift changes; a file without a stamp is walked each time.
  std::optional<formats::PackEntry> find(const std::string& archive, platform::ReadableFile& file,
                                         const formats::PackHeader& header, std::uint8_t shift,
                                         std::string_view lowerName);
  std::size_t indexedArchives() const { return archives_.size(); }

 private:
  // The first entry of each name. The walk only appends, so it streams through the
  // archive; the table over them is filled after, while it is still in the cache.
  struct Index {
    struct Named {
      std::uint64_t entry = 0;  // where the entry starts
      std::size_t nameAt = 0;   // its name in `names`
      std::uint32_t nameLength = 0;
      std::uint32_t hash = 0;
    };
    struct Slot {
      std::uint32_t hash = 0;
      std::uint32_t named = 0;  // 1 + its index in `entries`; 0 for a free slot
    };
    platform::FileStamp stamp;
    std::uint8_t shift = 0;
    std::string names;  // every entry's name, restored and in small letters, end to end
    std::vector<Named> entries;
    std::vector<Slot> table;  // open addressing over the first entry of each name

    std::string_view nameOf(const Named& named) const {
      return std::string_view(names).substr(named.nameAt, named.nameLength);
    }
    // The slot of a name: the one holding it, or the free one where it goes.
    Slot& slotFor(std::string_view lowerName, std::uint32_t hash);
    std::optional<std::uint64_t> find(std::string_view lowerName);
  };
  static Index Build(platform::ReadableFile& file, const formats::PackHeader& header, std::uint8_t shift,
                     const platform::FileStamp& stamp);

  std::map<std::string, Index, common::LessNoCase> archives_;
};

}  // namespace quenlory::velmor
