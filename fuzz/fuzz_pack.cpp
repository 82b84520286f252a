// Pack archives from outside: the header check, the walk, the index and the
// contents read on any bytes. The plain walk and the index must agree, the
// walk over a mapped file and the one through reads must meet the same
// entries, and nothing may lie outside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/pack_index.h"
#include "velmor/formats/pack_archive.h"

namespace {

using namespace quenlory;

// Serves one byte string as a file. The `mapped` flag decides whether mapped() offers the bytes or
// std::nullopt, so the same archive can be walked both ways. The view it gives points into
// `bytes_` and lasts no longer than the object.
class MemoryFile final : public platform::ReadableFile {
 public:
  MemoryFile(std::string bytes, bool mapped) : bytes_(std::move(bytes)), mapped_(mapped) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::optional<platform::FileStamp> stamp() const override { return platform::FileStamp{.size = bytes_.size()}; }
  std::optional<std::string> readAt(std::uint64_t offset, std::size_t count) override {
    // Reading at or past the end gives an empty string, not a failure, and keeps substr from
    // throwing. Near the end the read is cut short: 5 bytes asked at offset 8 of 10 give 2.
    if (offset >= bytes_.size()) return std::string();
    return bytes_.substr(static_cast<std::size_t>(offset), count);
  }
  std::optional<std::string_view> mapped() override {
    if (!mapped_) return std::nullopt;
    return std::string_view(bytes_);
  }

 private:
  std::string bytes_;
  bool mapped_;
};

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto shift = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  MemoryFile file(bytes, true);
  MemoryFile unmapped(bytes, false);
  // The whole-archive reader gives back what the writer makes of its record.
  const formats::Parsed<formats::PackArchive> whole = formats::ReadPack(bytes, shift);
  if (whole) Check(formats::WritePack(whole->members, whole->layout) == bytes);
  const formats::Parsed<formats::PackHeader> checked = formats::ReadPackHeader(file);
  if (!checked) {
    const std::int32_t refusal = velmor::PackRefusalCode(checked.fault());
    Check(refusal >= velmor::kPackTooManyMembers && refusal <= velmor::kPackNotAPack && !whole);
    return 0;
  }
  const formats::PackHeader& header = *checked;
  velmor::PackIndexCache index;
  formats::PackWalker walk(file, header, shift);
  formats::PackWalker readWalk(unmapped, header, shift);
  int entries = 0;
  while (const auto entry = walk.next()) {
    Check(++entries <= formats::kPackMaxMembers);
    const auto read = readWalk.next();
    Check(read && read->offset == entry->offset && read->name == entry->name && read->next == entry->next);
    Check(entry->contentsOffset + entry->contentsLength <= file.size());
    const std::string lower = common::ToLowerAscii(entry->name);
    const auto plain = formats::FindPackMember(file, header, shift, lower);
    const auto indexed = index.find("archive", file, header, shift, lower);
    Check(plain && indexed && plain->offset == indexed->offset && plain->offset <= entry->offset);
    Check(formats::ReadPackContents(file, header, *plain, shift).size() == plain->contentsLength);
  }
  Check(!readWalk.next());
  const auto absentPlain = formats::FindPackMember(file, header, shift, "\x01no such member");
  const auto absentIndexed = index.find("archive", file, header, shift, "\x01no such member");
  Check(absentPlain.has_value() == absentIndexed.has_value());
  return 0;
}
