// Pack archives ("ZuQ Pack"): many named members in one file, found by name
// with a walk over the entry headers that seeks over contents and gaps.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "velmor/content/whole_file.h"

namespace quenlory::platform {
class ReadableFile;
}

namespace quenlory::velmor {

struct ContentAccess;

// Result codes of ExtractFromPack.
inline constexpr std::int32_t kPackFound = 1;
inline constexpr std::int32_t kPackNoMember = 0;
inline constexpr std::int32_t kPackNoArchive = -1;
inline constexpr std::int32_t kPackNotAPack = -2;
inline constexpr std::int32_t kPackBadGap = -3;
inline constexpr std::int32_t kPackTooManyMembers = -4;

inline constexpr std::string_view kPackMagic = "ZuQ Pack";
inline constexpr std::int32_t kPackMaxGap = 50000;
inline constexpr std::int32_t kPackMaxMembers = 20000;
inline constexpr std::uint64_t kPackFirstEntry = 99;
// Contents shorter than this are stored transformed when the flag says so.
inline constexpr std::uint32_t kPackTransformedBelow = 3000;
inline constexpr std::int16_t kPackTransformedFlag = -1;

// A read of the archive or a write of the destination failed: the failure
// that reaches ExtractFromPack's caller instead of a result code.
class PackArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PackHeader {
  std::int32_t gap = 0;
  std::int16_t contentsFlag = 0;
  std::int32_t memberCount = 0;
};

struct PackEntry {
  std::uint64_t offset = 0;          // where the entry starts
  std::string name;                  // restored
  std::uint64_t contentsOffset = 0;
  std::uint32_t contentsLength = 0;
  std::uint64_t next = 0;            // where the next entry starts
};

// An entry as the walk meets it: the name as stored (not restored), in
// bytes that stay valid until the walk moves on.
struct PackEntryView {
  std::uint64_t offset = 0;
  std::string_view storedName;
  std::uint64_t contentsOffset = 0;
  std::uint32_t contentsLength = 0;
  std::uint64_t next = 0;
};

// Restores transformed bytes in place: b becomes b + shift, modulo 256.
void RestorePackBytes(std::string& bytes, std::uint8_t shift);

// A stored byte restored and in small letters: what names are compared by.
inline char RestoredLowerPackByte(char stored, std::uint8_t shift) {
  const auto c = static_cast<char>(static_cast<std::uint8_t>(static_cast<unsigned char>(stored) + shift));
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The header, or the result code that refuses the file (kPackNotAPack,
// kPackBadGap, kPackTooManyMembers). Bytes past the end of a short file read
// as 0. Throws PackArchiveError when the file cannot be read.
std::variant<PackHeader, std::int32_t> ReadPackHeader(platform::ReadableFile& file);

// The entry at `offset` when it is whole: non-negative lengths and gap, its
// header, name, gap and contents inside the file. std::nullopt otherwise.
std::optional<PackEntry> ReadPackEntry(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                       std::uint64_t offset);

// The entries in file order: at most memberCount of them, ending early at
// the first entry that is not whole. Looks at headers and names only: in the
// file's mapping when it has one, so that the members passed over are never
// copied; otherwise through a large window, so that a walk over small members
// reads each block once.
class PackWalker {
 public:
  PackWalker(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift);
  std::optional<PackEntry> next();
  // The next entry without a copy of its name.
  std::optional<PackEntryView> nextView();

 private:
  std::optional<std::string_view> bytesAt(std::uint64_t offset, std::size_t count);
  void prefetchAhead();

  platform::ReadableFile& file_;
  PackHeader header_;
  std::uint8_t shift_;
  std::int32_t left_;
  std::uint64_t at_ = kPackFirstEntry;
  std::optional<std::string_view> mapped_;
  std::uint64_t prefetched_ = 0;
  std::string window_;
  std::uint64_t windowStart_ = 0;
};

// The plain walk: the first whole entry whose restored name, in small
// letters, equals lowerName.
std::optional<PackEntry> FindPackMember(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                        std::string_view lowerName);

// The entry's contents, restored when the archive stores them transformed.
// Throws PackArchiveError when they cannot be read whole.
std::string ReadPackContents(platform::ReadableFile& file, const PackHeader& header, const PackEntry& entry,
                             std::uint8_t shift);

// Finds member (letter case ignored) in the archive and writes its contents
// to destination; the result code says what happened. The first entry of
// that name wins. An entry that is not whole ends the search with
// kPackNoMember. Uses the index of the archive in c.packIndexes, built on the
// first lookup, and c.settings.PackShift. A scratch destination (the
// temporary cache, emptied at the exit) is not forced to the disk.
std::int32_t ExtractFromPack(ContentAccess& c, const std::string& archive, const std::string& member,
                             const std::string& destination, FileUse use = FileUse::Kept);

}  // namespace quenlory::velmor
