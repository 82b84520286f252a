#include "velmor/content/pack_archive.h"

#include <algorithm>
#include <cstring>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "velmor/content/content_access.h"
#include "velmor/content/whole_file.h"

namespace quenlory::velmor {

namespace {

constexpr std::size_t kHeaderLength = 99;
constexpr std::size_t kEntryHeaderLength = 8;
// The walk reads the archive in large blocks: a read per entry or two
// costs more than the bytes of the members it passes over.
constexpr std::size_t kWalkWindow = 256 * 1024;
// How far ahead of a walk over a mapped file its bytes are fetched.
constexpr std::uint64_t kPrefetchAhead = 16 * 1024;
constexpr std::uint64_t kCacheLine = 64;

std::int32_t Int32At(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

std::int16_t Int16At(std::string_view bytes, std::size_t at) {
  const auto v = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                            static_cast<unsigned char>(bytes[at + 1]) << 8);
  return static_cast<std::int16_t>(v);
}

std::string ReadOrThrow(platform::ReadableFile& file, std::uint64_t offset, std::size_t count) {
  std::optional<std::string> bytes = file.readAt(offset, count);
  if (!bytes) throw PackArchiveError("cannot read the archive");
  return std::move(*bytes);
}

// The entry at `offset`, its fixed part read through `read`, when whole.
template <class ReadBytes>
std::optional<PackEntryView> EntryAt(std::uint64_t fileSize, const PackHeader& header, std::uint64_t offset,
                                     ReadBytes&& read) {
  if (header.gap < 0 || offset > fileSize || fileSize - offset < kEntryHeaderLength) return std::nullopt;
  const std::optional<std::string_view> lengths = read(offset, kEntryHeaderLength);
  if (!lengths || lengths->size() < kEntryHeaderLength) return std::nullopt;
  const std::int32_t nameLength = Int32At(*lengths, 0);
  const std::int32_t contentsLength = Int32At(*lengths, 4);
  if (nameLength < 0 || contentsLength < 0) return std::nullopt;
  const auto gap = static_cast<std::uint64_t>(header.gap);
  const std::uint64_t nameOffset = offset + kEntryHeaderLength;
  const std::uint64_t contentsOffset = nameOffset + static_cast<std::uint64_t>(nameLength) + gap;
  const std::uint64_t contentsEnd = contentsOffset + static_cast<std::uint64_t>(contentsLength);
  if (contentsEnd > fileSize) return std::nullopt;  // the trailing gap of the last entry may be cut
  const std::optional<std::string_view> name = read(nameOffset, static_cast<std::size_t>(nameLength));
  if (!name || name->size() < static_cast<std::size_t>(nameLength)) return std::nullopt;
  return PackEntryView{.offset = offset,
                       .storedName = *name,
                       .contentsOffset = contentsOffset,
                       .contentsLength = static_cast<std::uint32_t>(contentsLength),
                       .next = contentsEnd + gap};
}

PackEntry Restored(const PackEntryView& view, std::uint8_t shift) {
  PackEntry entry{.offset = view.offset,
                  .name = std::string(view.storedName),
                  .contentsOffset = view.contentsOffset,
                  .contentsLength = view.contentsLength,
                  .next = view.next};
  RestorePackBytes(entry.name, shift);
  return entry;
}

bool StoredNameIs(std::string_view storedName, std::uint8_t shift, std::string_view lowerName) {
  if (storedName.size() != lowerName.size()) return false;
  for (std::size_t i = 0; i < storedName.size(); ++i)
    if (RestoredLowerPackByte(storedName[i], shift) != lowerName[i]) return false;
  return true;
}

}  // namespace

void RestorePackBytes(std::string& bytes, std::uint8_t shift) {
  for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(static_cast<unsigned char>(c) + shift));
}

std::variant<PackHeader, std::int32_t> ReadPackHeader(platform::ReadableFile& file) {
  std::string bytes = ReadOrThrow(file, 0, kHeaderLength);
  bytes.resize(kHeaderLength, '\0');
  if (std::string_view(bytes).substr(0, kPackMagic.size()) != kPackMagic) return kPackNotAPack;
  PackHeader header;
  header.gap = Int32At(bytes, 24);
  if (header.gap == 0 || header.gap > kPackMaxGap) return kPackBadGap;
  header.contentsFlag = Int16At(bytes, 39);
  header.memberCount = Int32At(bytes, 49);
  if (header.memberCount > kPackMaxMembers) return kPackTooManyMembers;
  return header;
}

std::optional<PackEntry> ReadPackEntry(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                       std::uint64_t offset) {
  std::string held;
  const std::optional<PackEntryView> view =
      EntryAt(file.size(), header, offset, [&](std::uint64_t at, std::size_t count) -> std::optional<std::string_view> {
        held = ReadOrThrow(file, at, count);
        return std::string_view(held);
      });
  if (!view) return std::nullopt;
  return Restored(*view, shift);
}

PackWalker::PackWalker(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift)
    : file_(file),
      header_(header),
      shift_(shift),
      left_(std::max<std::int32_t>(header.memberCount, 0)),
      mapped_(file.mapped()) {}

std::optional<std::string_view> PackWalker::bytesAt(std::uint64_t offset, std::size_t count) {
  if (mapped_) {
    if (offset > mapped_->size()) return std::string_view();
    return mapped_->substr(static_cast<std::size_t>(offset), count);
  }
  const bool inWindow = offset >= windowStart_ && offset - windowStart_ <= window_.size() &&
                        window_.size() - (offset - windowStart_) >= count;
  if (!inWindow) {
    window_ = ReadOrThrow(file_, offset, std::max(count, kWalkWindow));
    windowStart_ = offset;
    if (window_.size() < count) return std::nullopt;
  }
  return std::string_view(window_).substr(static_cast<std::size_t>(offset - windowStart_), count);
}

void PackWalker::prefetchAhead() {
  // Each header says where the next one is, so a walk waits for the memory
  // behind every header in turn. Asking for every line of the bytes just
  // ahead lets those waits overlap: the next headers are among them.
  prefetched_ = std::max(prefetched_, at_);
  const std::uint64_t until = std::min<std::uint64_t>(at_ + kPrefetchAhead, mapped_->size());
  for (; prefetched_ < until; prefetched_ += kCacheLine) __builtin_prefetch(mapped_->data() + prefetched_);
}

std::optional<PackEntry> PackWalker::next() {
  const std::optional<PackEntryView> view = nextView();
  if (!view) return std::nullopt;
  return Restored(*view, shift_);
}

std::optional<PackEntryView> PackWalker::nextView() {
  if (left_ <= 0) return std::nullopt;
  const std::optional<PackEntryView> entry =
      EntryAt(file_.size(), header_, at_, [this](std::uint64_t at, std::size_t n) { return bytesAt(at, n); });
  if (!entry) {
    left_ = 0;
    return std::nullopt;
  }
  --left_;
  at_ = entry->next;
  if (mapped_) prefetchAhead();
  return entry;
}

std::optional<PackEntry> FindPackMember(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                        std::string_view lowerName) {
  PackWalker walk(file, header, shift);
  while (const std::optional<PackEntryView> entry = walk.nextView())
    if (StoredNameIs(entry->storedName, shift, lowerName)) return Restored(*entry, shift);
  return std::nullopt;
}

std::string ReadPackContents(platform::ReadableFile& file, const PackHeader& header, const PackEntry& entry,
                             std::uint8_t shift) {
  std::string contents = ReadOrThrow(file, entry.contentsOffset, entry.contentsLength);
  if (contents.size() != entry.contentsLength) throw PackArchiveError("the archive ends inside a member");
  if (header.contentsFlag == kPackTransformedFlag && entry.contentsLength < kPackTransformedBelow)
    RestorePackBytes(contents, shift);
  return contents;
}

std::int32_t ExtractFromPack(ContentAccess& c, const std::string& archive, const std::string& member,
                             const std::string& destination, FileUse use) {
  platform::FileSystem& fs = c.files;
  if (!fs.fileExists(archive)) return kPackNoArchive;
  const std::string lowerMember = common::ToLowerAscii(member);
  // The archive closes when `file` goes, on every way out.
  const std::unique_ptr<platform::ReadableFile> file = fs.openForReading(archive);
  if (!file) throw PackArchiveError("cannot open " + archive);
  const auto checked = ReadPackHeader(*file);
  if (const auto* refusal = std::get_if<std::int32_t>(&checked)) return *refusal;
  const PackHeader& header = std::get<PackHeader>(checked);
  const std::uint8_t shift = c.settings.PackShift;
  const std::optional<PackEntry> entry = c.packIndexes.find(archive, *file, header, shift, lowerMember);
  if (!entry) return kPackNoMember;
  if (entry->contentsLength > kMaxMediaFileBytes) throw PackArchiveError(member + " is larger than 64 MiB");
  const std::string contents = ReadPackContents(*file, header, *entry, shift);
  if (!ReplaceWholeFile(fs, destination, contents, use)) throw PackArchiveError("cannot write " + destination);
  return kPackFound;
}

}  // namespace quenlory::velmor
