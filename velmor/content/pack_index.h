// Where each name first occurs in a pack archive, so that the many lookups a
// word card makes do not walk thousands of entry headers each time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "velmor/content/pack_archive.h"

namespace quenlory::velmor {

class PackIndexCache {
 public:
  // The first whole entry named lowerName in `archive`, open as `file`: the
  // answer FindPackMember gives, through an index of first occurrences that
  // the first lookup builds and that is dropped when the file's stamp or the
  // shift changes. A file without a stamp is walked every time.
  std::optional<PackEntry> find(const std::string& archive, platform::ReadableFile& file, const PackHeader& header,
                                std::uint8_t shift, std::string_view lowerName);
  std::size_t indexedArchives() const { return archives_.size(); }

 private:
  struct Index {
    platform::FileStamp stamp;
    std::uint8_t shift = 0;
    std::unordered_map<std::string, std::uint64_t> firstEntry;  // small-letter name -> entry offset
  };
  static Index Build(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                     const platform::FileStamp& stamp);

  std::map<std::string, Index, common::LessNoCase> archives_;
};

}  // namespace quenlory::velmor
