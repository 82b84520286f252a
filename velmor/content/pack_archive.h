// Members of pack archives (velmor/formats/pack_archive.h) extracted to
// files: the archive found on the file system, its member through the
// archive's index, its contents written to the destination.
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

// A read of the archive or a write of the destination failed: the failure
// that reaches ExtractFromPack's caller instead of a result code. A read
// that fails inside the format's walk is its base, formats::PackReadError.
class PackArchiveError : public formats::PackReadError {
 public:
  using formats::PackReadError::PackReadError;
};

// The result code of a header the format refuses (kPackNotAPack,
// kPackBadGap, kPackTooManyMembers).
std::int32_t PackRefusalCode(const formats::FormatFault& fault);

// Finds member (letter case ignored) in the archive and writes its contents
// to destination; the result code says what happened. The first entry of
// that name wins. An entry that is not whole ends the search with
// kPackNoMember. Uses the index of the archive in c.packIndexes, built on the
// first lookup, and c.settings.PackShift. A scratch destination (the
// temporary cache, emptied at the exit) is not forced to the disk.
std::int32_t ExtractFromPack(ContentAccess& c, const std::string& archive, const std::string& member,
                             const std::string& destination, FileUse use = FileUse::Kept);

}  // namespace quenlory::velmor
