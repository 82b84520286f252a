/*
 * Extracts one archive member: the header is read, the name is looked up through the shared
 * c.packIndexes, and the contents replace the destination in one go. A missing archive, a refused
 * header or an unknown name comes back as a code, while a failed open or write and an oversized
 * member are thrown, so a caller has to deal with both.
 */
#include "velmor/content/pack_archive.h"

#include <memory>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "velmor/content/content_access.h"
#include "velmor/content/whole_file.h"

namespace quenlory::velmor {

std::int32_t PackRefusalCode(const formats::FormatFault& fault) {
  if (fault.field == formats::kPackGapField) return kPackBadGap;
  if (fault.field == formats::kPackMemberCountField) return kPackTooManyMembers;
  return kPackNotAPack;
}

std::int32_t ExtractFromPack(ContentAccess& c, const std::string& archive, const std::string& member,
                             const std::string& destination, FileUse use) {
  platform::FileSystem& fs = c.files;
  if (!fs.fileExists(archive)) return kPackNoArchive;
  // The index compares exact bytes against lowered names, so the member has to be lowered before
  // the lookup.
  const std::string lowerMember = common::ToLowerAscii(member);
  // The archive closes when `file` goes, on every way out.
  const std::unique_ptr<platform::ReadableFile> file = fs.openForReading(archive);
  if (!file) throw PackArchiveError("cannot open " + archive);
  const formats::Parsed<formats::PackHeader> header = formats::ReadPackHeader(*file);
  if (!header) return PackRefusalCode(header.fault());
  const std::uint8_t shift = c.settings.PackShift;
  const std::optional<formats::PackEntry> entry = c.packIndexes.find(archive, *file, *header, shift, lowerMember);
  if (!entry) return kPackNoMember;
  // Checked on the entry's stated length, before the contents are read into memory.
  if (entry->contentsLength > kMaxMediaFileBytes) throw PackArchiveError(member + " is larger than 64 MiB");
  const std::string contents = formats::ReadPackContents(*file, *header, *entry, shift);
  // False also covers a destination that is read-only or a folder, which ReplaceWholeFile leaves
  // alone.
  if (!ReplaceWholeFile(fs, destination, contents, use)) throw PackArchiveError("cannot write " + destination);
  return kPackFound;
}

}  // namespace quenlory::velmor
