// The page cipher: every byte of a page file shifted by one byte of a
// 51-byte key that restarts at the beginning of the file. What a page holds
// once deciphered is a document a browser shows, at most kMaxPageBytes long.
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

// Why deciphered page bytes are no document a browser can show, or nullopt
// when they are one. The check is cheap: it reads the first
// kDocumentProbeBytes bytes (the probe) and nothing after them.
//  1. No bytes at all: "empty".
//  2. The probe is text: no byte below 0x20 but tab, line feed, form feed
//     and carriage return, and no 0x7F. Bytes from 0x80 up are letters of
//     Windows-1256 or UTF-8 and count as text. Else "not text (byte 0xNN
//     at N)": random bytes, and a page deciphered with another pass phrase,
//     meet such a byte within a few dozen bytes.
//  3. After a UTF-8 byte order mark and blanks (space, tab, line feed, form
//     feed, carriage return), the probe's first character opens a tag: "<"
//     followed by an ASCII letter (an element), "!" (a comment or the
//     doctype) or "?" (an XML declaration). Else "does not begin with an
//     HTML tag". Key position 0 is a pass-phrase character, so another
//     pass phrase almost always changes that "<" too.
// A page cut short after its first tag passes: the browser shows what it
// holds, as it shows any page.
std::optional<std::string> PageDocumentFault(std::string_view bytes);

// The key of a pass phrase: the key text is the pass phrase (the default
// one when it is empty) twice, then 50 fillers; byte j is its character j.
// Positions the key text does not reach (no filler set) hold 0.
CipherKey MakeCipherKey(std::string_view passPhrase, std::string_view defaultPassPhrase, std::string_view keyFiller);

// Enciphers (adds the key) or deciphers (subtracts it) `size` bytes in place,
// byte i with key position i mod 51.
void CryptBytes(std::uint8_t* bytes, std::size_t size, const CipherKey& key, bool encipher);

// The fields a page is refused by (FormatFault::field): its size, or its
// document (the why is PageDocumentFault's).
inline constexpr std::string_view kPageSizeField = "size";
inline constexpr std::string_view kPageDocumentField = "document";

// The document of an enciphered page file named `file`: refused when it is
// larger than kMaxPageBytes or does not decipher to a document.
Parsed<std::string> ReadPage(std::string_view enciphered, const CipherKey& key, std::string_view file = {});

// The page file of a document. The courseware refuses what ReadPage refuses:
// PageFault says so before the document is written.
std::string WritePage(std::string_view document, const CipherKey& key);

// Why the courseware would not show `document` as a page, or nullopt.
std::optional<FormatFault> PageFault(std::string_view document, std::string_view file = {});

}  // namespace quenlory::formats
