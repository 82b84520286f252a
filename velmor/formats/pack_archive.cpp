/*
 * Reads and writes an archive of members laid end to end, each entry being two 32-bit lengths, the
 * name, a gap, the contents and another gap. An entry's place follows only from the one before it,
 * so finding a member means walking from the first; EntryAt is the parser behind ReadPackEntry,
 * PackWalker and ReadPack. Names, and contents below a size limit if the header's flag says so,
 * are stored with each byte lowered by a shift that reading adds back. Failed file reads throw
 * PackReadError, while a bad header comes back as a fault.
 */
#include "velmor/formats/pack_archive.h"

#include <algorithm>
#include <cstring>

#include "platform/api/file_system.h"

namespace quenlory::formats {

namespace {

// Large blocks: a read per entry or two costs more than the member bytes passed over.
constexpr std::size_t kWalkWindow = 256 * 1024;
// How far ahead of a walk over a mapped file its bytes are fetched.
constexpr std::uint64_t kPrefetchAhead = 16 * 1024;
// Step of the prefetch loop: one touch brings in a whole cache line, so smaller steps would only
// repeat work.
constexpr std::uint64_t kCacheLine = 64;

// Puts the value together low byte first, whatever the host's byte order. Going through unsigned
// char keeps bytes from 0x80 up from sign-extending over the others; FF FF FF FF gives -1. The
// caller must make sure that four bytes exist at `at`.
std::int32_t Int32At(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

std::int16_t Int16At(std::string_view bytes, std::size_t at) {
  const auto v = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                            static_cast<unsigned char>(bytes[at + 1]) << 8);
  return static_cast<std::int16_t>(v);
}

// Only an absent result throws. A short one is passed on, so callers that need the full count
// check the size themselves.
std::string ReadOrThrow(platform::ReadableFile& file, std::uint64_t offset, std::size_t count) {
  std::optional<std::string> bytes = file.readAt(offset, count);
  if (!bytes) throw PackReadError("cannot read the archive");
  return std::move(*bytes);
}

// The entry at `offset`, its fixed part read through `read`, when whole.
template <class ReadBytes>
std::optional<PackEntryView> EntryAt(std::uint64_t fileSize, const PackHeader& header, std::uint64_t offset,
                                     ReadBytes&& read) {
  // ReadPackHeader lets a negative gap through, so it is stopped here before it turns into a huge
  // unsigned number. Testing offset > fileSize first keeps the subtraction from wrapping.
  if (header.gap < 0 || offset > fileSize || fileSize - offset < kPackEntryHeaderLength) return std::nullopt;
  const std::optional<std::string_view> lengths = read(offset, kPackEntryHeaderLength);
  if (!lengths || lengths->size() < kPackEntryHeaderLength) return std::nullopt;
  const std::int32_t nameLength = Int32At(*lengths, 0);
  const std::int32_t contentsLength = Int32At(*lengths, 4);
  if (nameLength < 0 || contentsLength < 0) return std::nullopt;
  const auto gap = static_cast<std::uint64_t>(header.gap);
  const std::uint64_t nameOffset = offset + kPackEntryHeaderLength;
  // An entry at 99 with a 5-byte name, 20 bytes of contents and a gap of 10 has its name at 107,
  // contents at 122, their end at 142 and the next entry at 152. The sums are 64-bit, so two
  // lengths near 2^31 do not overflow.
  const std::uint64_t contentsOffset = nameOffset + static_cast<std::uint64_t>(nameLength) + gap;
  const std::uint64_t contentsEnd = contentsOffset + static_cast<std::uint64_t>(contentsLength);
  if (contentsEnd > fileSize) return std::nullopt;  // the trailing gap of the last entry may be cut
  // This read may overwrite the bytes behind `lengths`, as ReadPackEntry reuses one buffer and the
  // walker may reload its window; both numbers are already copied out. Reading the name after the
  // end check also means a bogus name length cannot ask for more than the file holds.
  const std::optional<std::string_view> name = read(nameOffset, static_cast<std::size_t>(nameLength));
  if (!name || name->size() < static_cast<std::size_t>(nameLength)) return std::nullopt;
  return PackEntryView{.offset = offset,
                       .storedName = *name,
                       .contentsOffset = contentsOffset,
                       .contentsLength = static_cast<std::uint32_t>(contentsLength),
                       .next = contentsEnd + gap};
}

// Copies the name out of the view, so the entry outlives the buffer or window that the view points
// into.
PackEntry Restored(const PackEntryView& view, std::uint8_t shift) {
  PackEntry entry{.offset = view.offset,
                  .name = std::string(view.storedName),
                  .contentsOffset = view.contentsOffset,
                  .contentsLength = view.contentsLength,
                  .next = view.next};
  RestorePackBytes(entry.name, shift);
  return entry;
}

// Compares byte by byte without building a restored string, which matters as a search runs this
// for each entry it passes. `lowerName` must already be lower case, or nothing with a letter in it
// matches.
bool StoredNameIs(std::string_view storedName, std::uint8_t shift, std::string_view lowerName) {
  if (storedName.size() != lowerName.size()) return false;
  for (std::size_t i = 0; i < storedName.size(); ++i)
    if (RestoredLowerPackByte(storedName[i], shift) != lowerName[i]) return false;
  return true;
}

// WritePack makes the same choice with its own test, so the two must agree; contents of exactly
// kPackTransformedBelow bytes are stored as they are.
bool TransformsContents(const PackHeader& header, std::size_t length) {
  return header.contentsFlag == kPackTransformedFlag && length < kPackTransformedBelow;
}

}  // namespace

// The sum wraps at 256: with shift 10, a stored 0xFB becomes 0x05. AppendTransformed is the
// inverse.
void RestorePackBytes(std::string& bytes, std::uint8_t shift) {
  for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(static_cast<unsigned char>(c) + shift));
}

Parsed<PackHeader> ReadPackHeader(std::string_view start) {
  std::string bytes(start.substr(0, kPackFirstEntry));
  // Zero padding lets a short start be judged field by field: the magic alone reads as gap 0 and
  // is refused for that. A start cut after its last field still passes, so ReadPack tests the
  // length itself.
  bytes.resize(kPackFirstEntry, '\0');
  if (std::string_view(bytes).substr(0, kPackMagic.size()) != kPackMagic)
    return FormatFault{"", 0, std::string(kPackMagicField), "the first 8 bytes are not \"ZuQ Pack\""};
  PackHeader header;
  header.gap = Int32At(bytes, kPackGapAt);
  // Negative gaps and member counts are let through here. ReadPack refuses both; for the walker, a
  // negative gap makes EntryAt fail and a negative count means no members.
  if (header.gap == 0 || header.gap > kPackMaxGap)
    return FormatFault{"", 0, std::string(kPackGapField), std::to_string(header.gap) + " is 0 or above 50000"};
  header.contentsFlag = Int16At(bytes, kPackContentsFlagAt);
  header.memberCount = Int32At(bytes, kPackMemberCountAt);
  if (header.memberCount > kPackMaxMembers)
    return FormatFault{"", 0, std::string(kPackMemberCountField),
                       std::to_string(header.memberCount) + " is above 20000"};
  return header;
}

Parsed<PackHeader> ReadPackHeader(platform::ReadableFile& file) {
  return ReadPackHeader(ReadOrThrow(file, 0, kPackFirstEntry));
}

std::optional<PackEntry> ReadPackEntry(platform::ReadableFile& file, const PackHeader& header, std::uint8_t shift,
                                       std::uint64_t offset) {
  // Owns the bytes behind the view. Each read replaces them, and the name is read last, so
  // storedName is still good when Restored copies it.
  std::string held;
  const std::optional<PackEntryView> view = EntryAt(
      file.size(), header, offset, [&](std::uint64_t at, std::size_t count) -> std::optional<std::string_view> {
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
    // substr would throw for a start past the end; the empty view is instead seen by EntryAt as
    // too short.
    if (offset > mapped_->size()) return std::string_view();
    return mapped_->substr(static_cast<std::size_t>(offset), count);
  }
  // The second test guards the third, whose unsigned subtraction would wrap for an offset beyond
  // the window. With 100 bytes held from 1000, offset 1090 and count 10 are served from the
  // window, while count 11 reloads from 1090.
  const bool inWindow = offset >= windowStart_ && offset - windowStart_ <= window_.size() &&
                        window_.size() - (offset - windowStart_) >= count;
  if (!inWindow) {
    // The larger of the two sizes is read, so that a name longer than the window still arrives in
    // one piece.
    window_ = ReadOrThrow(file_, offset, std::max(count, kWalkWindow));
    windowStart_ = offset;
    if (window_.size() < count) return std::nullopt;
  }
  return std::string_view(window_).substr(static_cast<std::size_t>(offset - windowStart_), count);
}

void PackWalker::prefetchAhead() {
  // Each header says where the next is, so the walk would wait on memory per header;
  // prefetching the bytes just ahead overlaps those waits.
  prefetched_ = std::max(prefetched_, at_);
  // prefetched_ starts no lower than at_, so contents already jumped over are not fetched. When
  // the last entry's gap is cut, at_ can lie past the mapping; then `until` is below prefetched_
  // and the loop does nothing.
  const std::uint64_t until = std::min<std::uint64_t>(at_ + kPrefetchAhead, mapped_->size());
  for (; prefetched_ < until; prefetched_ += kCacheLine) __builtin_prefetch(mapped_->data() + prefetched_);
}

std::optional<PackEntry> PackWalker::next() {
  const std::optional<PackEntryView> view = nextView();
  if (!view) return std::nullopt;
  return Restored(*view, shift_);
}

// The name in the view is still shifted and may point into the window, which the next call can
// replace, so use or copy it before then. The walk ends after the header's member count or at the
// first entry that is not whole.
std::optional<PackEntryView> PackWalker::nextView() {
  if (left_ <= 0) return std::nullopt;
  const std::optional<PackEntryView> entry = EntryAt(
      file_.size(), header_, at_, [this](std::uint64_t at, std::size_t n) { return bytesAt(at, n); });
  if (!entry) {
    // Makes the end permanent: later calls return at once instead of parsing the same broken entry
    // again.
    left_ = 0;
    return std::nullopt;
  }
  --left_;
  at_ = entry->next;
  if (mapped_) prefetchAhead();
  return entry;
}

// The first match in archive order wins when names repeat. nullopt can also mean that the walk
// stopped early at an entry that is not whole, so it does not prove the name absent.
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
  // Contents cut short throw rather than being handed back as if complete.
  if (contents.size() != entry.contentsLength) throw PackReadError("the archive ends inside a member");
  if (TransformsContents(header, entry.contentsLength)) RestorePackBytes(contents, shift);
  return contents;
}

// --- the whole archive

namespace {

// Overwrites in place, low byte first; `out` must already reach past the last byte written.
void PutInt(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendInt32(std::string& out, std::uint32_t value) {
  const std::size_t at = out.size();
  out.resize(at + 4);
  PutInt(out, at, value, 4);
}

// Subtracts with the same wrap at 256: with shift 10, 0x05 is stored as 0xFB.
void AppendTransformed(std::string& out, const std::string& bytes, std::uint8_t shift) {
  for (char c : bytes) out += static_cast<char>(static_cast<std::uint8_t>(static_cast<unsigned char>(c) - shift));
}

bool AllZero(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// Where the header's fields lie; every other header byte is 0.
bool IsHeaderField(std::size_t at) {
  return at < kPackMagic.size() || (at >= kPackGapAt && at < kPackGapAt + 4) ||
         (at >= kPackContentsFlagAt && at < kPackContentsFlagAt + 2) ||
         (at >= kPackMemberCountAt && at < kPackMemberCountAt + 4);
}

}  // namespace

// Input the format cannot hold throws std::invalid_argument rather than giving a fault. Both gaps
// are written for the last member too, as ReadPack demands.
std::string WritePack(const std::vector<PackMember>& members, const PackLayout& layout) {
  if (layout.gap < 1 || layout.gap > kPackMaxGap) throw std::invalid_argument("the gap must be 1 to 50000");
  if (members.size() > static_cast<std::size_t>(kPackMaxMembers))
    throw std::invalid_argument("an archive holds at most 20000 members");
  std::string out(kPackFirstEntry, '\0');
  out.replace(0, kPackMagic.size(), kPackMagic);
  PutInt(out, kPackGapAt, static_cast<std::uint32_t>(layout.gap), 4);
  PutInt(out, kPackContentsFlagAt, layout.plain ? 0u : static_cast<std::uint16_t>(kPackTransformedFlag), 2);
  PutInt(out, kPackMemberCountAt, static_cast<std::uint32_t>(members.size()), 4);
  const std::string gap(static_cast<std::size_t>(layout.gap), '\0');
  for (const PackMember& m : members) {
    // The lengths are read back as signed 32-bit numbers; anything larger would come out negative
    // and make EntryAt reject the entry.
    if (m.name.size() > 0x7FFFFFFFu || m.contents.size() > 0x7FFFFFFFu)
      throw std::invalid_argument(m.name + " is too large for an archive");
    AppendInt32(out, static_cast<std::uint32_t>(m.name.size()));
    AppendInt32(out, static_cast<std::uint32_t>(m.contents.size()));
    AppendTransformed(out, m.name, layout.shift);
    out += gap;
    if (!layout.plain && m.contents.size() < kPackTransformedBelow)
      AppendTransformed(out, m.contents, layout.shift);
    else
      out += m.contents;
    out += gap;
  }
  return out;
}

// Stricter than PackWalker: it accepts only what WritePack could have produced, so writing the
// returned members with the returned layout gives the same bytes again. Anything the record could
// not reproduce is a fault, such as a non-zero byte in a gap.
Parsed<PackArchive> ReadPack(std::string_view bytes, std::uint8_t shift, std::string_view file) {
  const auto fault = [&](std::string field, std::string why) {
    return FormatFault{std::string(file), 0, std::move(field), std::move(why)};
  };
  Parsed<PackHeader> header = ReadPackHeader(bytes);
  if (!header) return fault(header.fault().field, header.fault().why);
  // ReadPackHeader pads short input, so this must come before the loop below indexes all the
  // header bytes.
  if (bytes.size() < kPackFirstEntry) return fault("header", "shorter than 99 bytes");
  if (header->gap < 0) return fault(std::string(kPackGapField), "negative");
  if (header->memberCount < 0) return fault(std::string(kPackMemberCountField), "negative");
  if (header->contentsFlag != 0 && header->contentsFlag != kPackTransformedFlag)
    return fault("contents flag", "neither 0 nor -1");
  for (std::size_t at = 0; at < kPackFirstEntry; ++at)
    if (!IsHeaderField(at) && bytes[at] != '\0') return fault("header", "byte " + std::to_string(at) + " is not 0");
  PackArchive archive{.layout = {.shift = shift, .gap = header->gap, .plain = header->contentsFlag == 0},
                      .members = {}};
  // substr does not throw here, because EntryAt checks each offset against the size before it
  // reads.
  const auto read = [&](std::uint64_t at, std::size_t count) -> std::optional<std::string_view> {
    return bytes.substr(static_cast<std::size_t>(at), count);
  };
  const auto gap = static_cast<std::size_t>(header->gap);
  std::uint64_t at = kPackFirstEntry;
  for (std::int32_t i = 1; i <= header->memberCount; ++i) {
    const std::optional<PackEntryView> entry = EntryAt(bytes.size(), *header, at, read);
    const std::string member = "member " + std::to_string(i);
    // EntryAt tolerates a cut gap after the contents; the second test does not, which also keeps
    // the gap slices below within the bytes.
    if (!entry || entry->next > bytes.size()) return fault(member, "not whole (the archive ends inside it)");
    const std::string_view contents = bytes.substr(static_cast<std::size_t>(entry->contentsOffset),
                                                   entry->contentsLength);
    if (!AllZero(bytes.substr(static_cast<std::size_t>(entry->contentsOffset) - gap, gap)) ||
        !AllZero(bytes.substr(static_cast<std::size_t>(entry->contentsOffset) + entry->contentsLength, gap)))
      return fault(member, "a gap holds a byte that is not 0");
    PackMember m{.name = std::string(entry->storedName), .contents = std::string(contents)};
    RestorePackBytes(m.name, shift);
    if (TransformsContents(*header, m.contents.size())) RestorePackBytes(m.contents, shift);
    archive.members.push_back(std::move(m));
    at = entry->next;
  }
  // With no members, `at` is still kPackFirstEntry, so the archive must end right after its
  // header.
  if (at != bytes.size())
    return fault("", "bytes after the last of its " + std::to_string(header->memberCount) + " members");
  return archive;
}

}  // namespace quenlory::formats
