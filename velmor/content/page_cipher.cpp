#include "velmor/content/page_cipher.h"

#include <optional>

#include "common/failures.h"
#include "velmor/content/whole_file.h"

namespace quenlory::velmor {

namespace {

// What the deciphered bytes must be: any bytes for a file, a document for a
// page to show.
enum class Content { AnyBytes, Document };

void CryptInto(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher, FileUse use, Content content) {
  platform::FileSystem& fs = c.files;
  if (!fs.fileExists(source)) return;
  const formats::CipherKey key = formats::MakeCipherKey(passPhrase, c.settings.DefaultPassPhrase, c.settings.KeyFiller);
  const std::optional<std::uint64_t> length = fs.fileSize(source);
  if (length && *length > formats::kMaxPageBytes)
    throw PageCipherError(source + " is larger than a page may be (16 MiB)");
  std::optional<std::string> buffer = length ? fs.readFile(source, *length) : std::nullopt;
  if (!buffer) throw PageCipherError("cannot read " + source);
  if (buffer->empty()) throw PageCipherError(source + " is empty");
  formats::CryptBytes(reinterpret_cast<std::uint8_t*>(buffer->data()), buffer->size(), key, encipher);
  if (content == Content::Document)
    if (const std::optional<std::string> fault = formats::PageDocumentFault(*buffer))
      throw PageCipherError(source + " does not decipher to a document: " + *fault);
  // Written beside the destination and renamed over it, so a source deciphered
  // onto itself is never lost half-way.
  common::Step([&] { ReplaceWholeFile(fs, destination, *buffer, use); });
}

}  // namespace

void CryptFile(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher) {
  CryptInto(c, source, destination, passPhrase, encipher, FileUse::Kept, Content::AnyBytes);
}

void DecryptPage(ContentAccess& c, const std::string& source, const std::string& destination) {
  if (c.files.fileExists(source))
    CryptInto(c, source, destination, c.settings.PagePassPhrase, false, FileUse::Scratch, Content::Document);
}

}  // namespace quenlory::velmor
