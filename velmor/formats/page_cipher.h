// The page cipher: each byte of a page file shifted by a byte of a 51-byte key
// restarting at the file's start; deciphered, a document of at most kMaxPageBytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "velmor/formats/format_fault.h"

namespace quenlory::formats {

inline constexpr std::size_t kCipherKeyLength = 51;
// The largest page file the courseware reads: a lesson page is tens of KiB.
inline constexpr std::uint64_t kMaxPageBytes = 16 * 1024 * 1024;
using CipherKey = std::array<std::uint8_t, kCipherKeyLength>;

// How much of a deciphered page the document check reads.
inline constexpr std::size_t kDocumentProbeBytes = 1024;

// Why deciphered bytes are no document a browser can show, or nullopt; reads only
// the first kDocumentProbeBytes (the probe). "empty" for no bytes. "not text (byte
// 0xNN at N)" for a control byte other than tab, LF, FF and CR, or 0x7F (bytes from
// 0x80 are Windows-1256 or UTF-8 letters): random bytes and another pass phrase's
// output meet one within a few dozen bytes. "does not begin with an HTML tag" unless,
// after a UTF-8 byte order mark and blanks, "<" opens an element (ASCII letter),
// "!" or "?"; key position 0 is a pass-phrase character, so another phrase almost
// always changes that "<". A page cut short after its first tag passes.
std::optional<std::string> PageDocumentFault(std::string_view bytes);

// The key of a pass phrase (the default one when empty): the phrase twice, then 50
// fillers, byte j its character j; positions beyond (no filler set) hold 0.
CipherKey MakeCipherKey(std::string_view passPhrase, std::string_view defaultPassPhrase, std::string_view keyFiller);

// Enciphers (adds the key) or deciphers (subtracts it) in place, byte i with key byte i mod 51.
void CryptBytes(std::uint8_t* bytes, std::size_t size, const CipherKey& key, bool encipher);

// The fields a page is refused by: its size, or its document (why: PageDocumentFault).
inline constexpr std::string_view kPageSizeField = "size";
inline constexpr std::string_view kPageDocumentField = "document";

// The document of the enciphered page `file`; refused when over kMaxPageBytes or
// not deciphering to a document.
Parsed<std::string> ReadPage(std::string_view enciphered, const CipherKey& key, std::string_view file = {});

// The page file of a document; PageFault refuses, before writing, what ReadPage refuses.
std::string WritePage(std::string_view document, const CipherKey& key);

// Why the courseware would not show `document` as a page, or nullopt.
std::optional<FormatFault> PageFault(std::string_view document, std::string_view file = {});

}  // namespace quenlory::formats
