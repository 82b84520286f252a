// Pack archives ("ZuQ Pack"): a 99-byte header (magic, gap, contents flag, member
// count), then per member its name and contents lengths (4 bytes, little endian),
// the name, a zero gap, the contents and another gap. Names are always stored
// transformed (b - shift), contents below 3000 bytes too when the flag is -1.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::platform {
class ReadableFile;
}

namespace quenlory::formats {

inline constexpr std::string_view kPackMagic = "ZuQ Pack";
inline constexpr std::int32_t kPackMaxGap = 50000;
inline constexpr std::int32_t kPackMaxMembers = 20000;
inline constexpr std::uint64_t kPackFirstEntry = 99;  // the header's length
inline constexpr std::size_t kPackGapAt = 24;
inline constexpr std::size_t kPackContentsFlagAt = 39;
inline constexpr std::size_t kPackMemberCountAt = 49;
inline constexpr std::size_t kPackEntryHeaderLength = 8;
// Contents shorter than this are stored transformed when the flag says so.
inline constexpr std::uint32_t kPackTransformedBelow = 3000;
inline constexpr std::int16_t kPackTransformedFlag = -1;

// The fields a header is refused by (FormatFault::field).
inline constexpr std::string_view kPackMagicField = "magic";
inline constexpr std::string_view kPackGapField = "gap";
inline constexpr std::string_view kPackMemberCountField = "member count";

// The archive cannot be read from its file.
class PackReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PackHeader {
  std::int32_t gap = 0;
  std::int16_t contentsFlag = 0;
  std::int32_t memberCount = 0;
};

struct PackEntry {
  std::uint64_t offset = 0;  // where the entry starts
  std::string name;          // restored
  std::uint64_t contentsOffset = 0;
  std::uint32_t contentsLength = 0;
  std::uint64_t next = 0;  // where the next entry starts
};

// An entry as the walk meets it: the stored (not restored) name, valid until the walk moves on.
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

// The header from an archive's first bytes `start` (missing bytes read as 0), or
// the refusing fault: kPackMagicField, kPackGapField (0 or above kPackMaxGap) or
// kPackMemberCountField (above kPackMaxMembers).
Parsed<PackHeader> ReadPackHeader(std::string_view start);

// The same from the archive's file; throws PackReadError when it cannot be read.
Parsed<PackHeader> ReadPackHeader(platform::ReadableFile& file);

// The entry at `offset` when whole (non-negative lengths and gap, all of it inside
// the file); std::nullopt otherwise.
std::optional<PackEntry> ReadPackEntry(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                       std::uint64_t offset);

// The entries in file order: at most memberCount, ending at the first not whole.
// Reads headers and names only, from the file's mapping when it has one (members
// passed over are never copied), else through a large window (each block read once).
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

// The plain walk: the first whole entry whose restored, lower-cased name is lowerName.
std::optional<PackEntry> FindPackMember(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                        std::string_view lowerName);

// The entry's contents, restored if stored transformed; throws PackReadError when
// they cannot be read whole.
std::string ReadPackContents(platform::ReadableFile& file, const PackHeader& header, const PackEntry& entry,
                             std::uint8_t shift);

// --- the whole archive as one record, for those who write archives

struct PackMember {
  std::string name;
  std::string contents;

  bool operator==(const PackMember&) const = default;
};

struct PackLayout {
  std::uint8_t shift = 0;  // a transformed byte b is stored as b - shift
  std::int32_t gap = 1;    // bytes before and after every member's contents
  bool plain = false;      // contents flag 0 instead of -1

  bool operator==(const PackLayout&) const = default;
};

struct PackArchive {
  PackLayout layout;
  std::vector<PackMember> members;

  bool operator==(const PackArchive&) const = default;
};

// The archive's bytes: members in order, names transformed, contents below
// kPackTransformedBelow transformed unless plain. Throws std::invalid_argument for a
// gap outside 1 to kPackMaxGap, over kPackMaxMembers members, or a part of 2 GiB or more.
std::string WritePack(const std::vector<PackMember>& members, const PackLayout& layout);

// Every member of the archive `file` of `shift`, as WritePack wrote it; a fault for
// what the courseware refuses (the header's), an entry not whole, a contents flag
// not 0 or -1, a nonzero byte where the writer leaves 0, or bytes after the last gap.
Parsed<PackArchive> ReadPack(std::string_view bytes, std::uint8_t shift, std::string_view file = {});

}  // namespace quenlory::formats
