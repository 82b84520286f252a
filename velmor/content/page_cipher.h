// Page files enciphered and deciphered over the file system with the format's key
// (velmor/formats/page_cipher.h); pass phrases and key filler are ContentSettings.
#pragma once

#include <stdexcept>
#include <string>

#include "velmor/content/content_access.h"
#include "velmor/formats/page_cipher.h"

namespace quenlory::velmor {

// The failure that reaches the caller: a source that exists but is unreadable or
// empty, or a page that deciphers to no document.
class PageCipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Source to destination (may be the same path) with passPhrase's key. A missing
// source does nothing; an unreadable, empty or too large one (formats::kMaxPageBytes)
// throws PageCipherError before the destination is touched. Write failures are ignored.
void CryptFile(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher);

// Deciphers with PagePassPhrase, if the source exists, into a scratch file (a page
// to show or print). Bytes that are no document (formats::PageDocumentFault) throw
// PageCipherError, naming the source and why, before the destination is touched.
void DecryptPage(ContentAccess& c, const std::string& source, const std::string& destination);

}  // namespace quenlory::velmor
