// Page files over the file system: enciphered and deciphered with the
// format's key (velmor/formats/page_cipher.h). The pass phrases and the key
// filler are settings of the installation (ContentSettings).
#pragma once

#include <stdexcept>
#include <string>

#include "velmor/content/content_access.h"
#include "velmor/formats/page_cipher.h"

namespace quenlory::velmor {

// A source that exists but cannot be read, or is empty, or a page that does
// not decipher to a document: the failure that reaches the caller.
class PageCipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Source to destination (which may be the same path) with the key of
// passPhrase. A missing source does nothing; an unreadable, empty or too
// large one (formats::kMaxPageBytes) throws PageCipherError before the
// destination is touched. Writing the destination ignores its failures.
void CryptFile(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher);

// Deciphers with PagePassPhrase, when the source exists, into a scratch file
// (a page to show or print, thrown away after). Bytes that are no document
// (formats::PageDocumentFault) throw PageCipherError, naming the source and
// why, before the destination is touched.
void DecryptPage(ContentAccess& c, const std::string& source, const std::string& destination);

}  // namespace quenlory::velmor
