// The page cipher: every byte of a page file shifted by one byte of a
// 51-byte key that restarts at the beginning of the file. The pass phrases
// and the key filler are settings of the installation (ContentSettings).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "velmor/content/content_access.h"

namespace quenlory::velmor {

inline constexpr std::size_t kCipherKeyLength = 51;
// The largest page file read: a lesson page is tens of KiB; a larger source
// is refused (PageCipherError) before anything is read.
inline constexpr std::uint64_t kMaxPageBytes = 16 * 1024 * 1024;
using CipherKey = std::array<std::uint8_t, kCipherKeyLength>;

// A source that exists but cannot be read, or is empty: the failure that
// reaches CryptFile's caller.
class PageCipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key of a pass phrase: the key text is the pass phrase (the default
// one when it is empty) twice, then 50 fillers; byte j is its character j.
// Positions the key text does not reach (no filler set) hold 0.
CipherKey MakeCipherKey(std::string_view passPhrase, std::string_view defaultPassPhrase,
                        std::string_view keyFiller);

// Enciphers (adds the key) or deciphers (subtracts it) `size` bytes in place,
// byte i with key position i mod 51.
void CryptBytes(std::uint8_t* bytes, std::size_t size, const CipherKey& key, bool encipher);

// Source to destination (which may be the same path) with the key of
// passPhrase. A missing source does nothing; an unreadable, empty or too
// large one throws PageCipherError before the destination is touched. Writing the
// destination ignores its failures.
void CryptFile(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher);

// Deciphers with PagePassPhrase, when the source exists, into a scratch file
// (a page to show or print, thrown away after).
void DecryptPage(ContentAccess& c, const std::string& source, const std::string& destination);

}  // namespace quenlory::velmor
