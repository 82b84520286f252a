// Pack archive members (velmor/formats/pack_archive.h) extracted to files.
#pragma once

#include <cstdint>
#include <string>

#include "velmor/content/whole_file.h"
#include "velmor/formats/pack_archive.h"

namespace quenlory::velmor {

struct ContentAccess;

// Result codes of ExtractFromPack.
inline constexpr std::int32_t kPackFound = 1;
inline constexpr std::int32_t kPackNoMember = 0;
inline constexpr std::int32_t kPackNoArchive = -1;
inline constexpr std::int32_t kPackNotAPack = -2;
inline constexpr std::int32_t kPackBadGap = -3;
inline constexpr std::int32_t kPackTooManyMembers = -4;

// A failed archive read or destination write, thrown to ExtractFromPack's caller
// instead of a code; a failed read inside the format's walk is its base, formats::PackReadError.
class PackArchiveError : public formats::PackReadError {
 public:
  using formats::PackReadError::PackReadError;
};

// The result code of a header the format refuses (kPackNotAPack,
// kPackBadGap, kPackTooManyMembers).
std::int32_t PackRefusalCode(const formats::FormatFault& fault);

// Writes member (case ignored) of the archive to destination; the first entry of
// that name wins, and one not whole ends the search with kPackNoMember. Uses the
// archive's index in c.packIndexes and c.settings.PackShift. A scratch
// destination (the temporary cache) is not forced to the disk.
std::int32_t ExtractFromPack(ContentAccess& c, const std::string& archive, const std::string& member,
                             const std::string& destination, FileUse use = FileUse::Kept);

}  // namespace quenlory::velmor
