#include "velmor/formats/page_cipher.h"

#include <algorithm>
#include <cstring>

namespace quenlory::formats {

namespace {

// The key repeated to a length that is also a multiple of 64, so that the
// loop over a block runs over whole vectors of every width.
constexpr std::size_t kStreamLength = kCipherKeyLength * 64;

// What CryptBytes adds per block: the key (negated to decipher), doubled by copying.
// Pages are deciphered in turn with one key, so each thread keeps the last stream.
struct KeyStream {
  CipherKey key{};
  bool encipher = false;
  bool built = false;
  alignas(64) std::array<std::uint8_t, kStreamLength> bytes;
};

const std::array<std::uint8_t, kStreamLength>& StreamOf(const CipherKey& key, bool encipher) {
  thread_local KeyStream last;
  if (last.built && last.encipher == encipher && last.key == key) return last.bytes;
  // Subtracting k is adding 256 - k, modulo 256.
  for (std::size_t i = 0; i < kCipherKeyLength; ++i)
    last.bytes[i] = encipher ? key[i] : static_cast<std::uint8_t>(256 - key[i]);
  for (std::size_t filled = kCipherKeyLength; filled < kStreamLength; filled *= 2)
    std::memcpy(last.bytes.data() + filled, last.bytes.data(), std::min(filled, kStreamLength - filled));
  last.key = key;
  last.encipher = encipher;
  last.built = true;
  return last.bytes;
}

// The stream never aliases the bytes; saying so lets the loops vectorise in
// 64-byte pieces up to the last few.
inline void AddStream(std::uint8_t* __restrict bytes, const std::uint8_t* __restrict stream, std::size_t count) {
  constexpr std::size_t kPiece = 64;
  std::size_t i = 0;
  for (; i + kPiece <= count; i += kPiece)
    for (std::size_t j = 0; j < kPiece; ++j) bytes[i + j] = static_cast<std::uint8_t>(bytes[i + j] + stream[i + j]);
  for (; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] + stream[i]);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

bool IsTextByte(unsigned char c) { return c >= 0x20 ? c != 0x7F : IsBlank(static_cast<char>(c)); }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string HexByte(unsigned char c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {'0', 'x', kDigits[c >> 4], kDigits[c & 0xF]};
}

}  // namespace

CipherKey MakeCipherKey(std::string_view passPhrase, std::string_view defaultPassPhrase, std::string_view keyFiller) {
  const std::string_view phrase = passPhrase.empty() ? defaultPassPhrase : passPhrase;
  std::string text;
  text.reserve(2 * phrase.size() + 50 * keyFiller.size());
  text.append(phrase).append(phrase);
  for (int i = 0; i < 50; ++i) text.append(keyFiller);
  CipherKey key{};
  for (std::size_t j = 0; j < key.size() && j < text.size(); ++j) key[j] = static_cast<std::uint8_t>(text[j]);
  return key;
}

// The block loop vectorises; where the processor has AVX-512 or AVX2 their
// wider form runs, chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
void CryptBytes(std::uint8_t* bytes, std::size_t size, const CipherKey& key, bool encipher) {
  const std::uint8_t* stream = StreamOf(key, encipher).data();
  std::size_t at = 0;
  for (; at + kStreamLength <= size; at += kStreamLength) AddStream(bytes + at, stream, kStreamLength);
  AddStream(bytes + at, stream, size - at);
}

std::optional<std::string> PageDocumentFault(std::string_view bytes) {
  if (bytes.empty()) return "empty";
  const std::string_view probe = bytes.substr(0, kDocumentProbeBytes);
  for (std::size_t i = 0; i < probe.size(); ++i) {
    const auto c = static_cast<unsigned char>(probe[i]);
    if (!IsTextByte(c)) return "not text (byte " + HexByte(c) + " at " + std::to_string(i) + ")";
  }
  std::string_view rest = probe;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  const bool opensTag = rest.size() >= 2 && rest[0] == '<' &&
                        (IsAsciiLetter(rest[1]) || rest[1] == '!' || rest[1] == '?');
  if (!opensTag) return "does not begin with an HTML tag";
  return std::nullopt;
}

namespace {

FormatFault TooLarge(std::string_view file) {
  return {std::string(file), 0, std::string(kPageSizeField), "larger than a page may be (16 MiB)"};
}

}  // namespace

std::optional<FormatFault> PageFault(std::string_view document, std::string_view file) {
  if (document.size() > kMaxPageBytes) return TooLarge(file);
  if (const std::optional<std::string> why = PageDocumentFault(document))
    return FormatFault{std::string(file), 0, std::string(kPageDocumentField), *why};
  return std::nullopt;
}

Parsed<std::string> ReadPage(std::string_view enciphered, const CipherKey& key, std::string_view file) {
  // Refused before a copy is made.
  if (enciphered.size() > kMaxPageBytes) return TooLarge(file);
  std::string document(enciphered);
  CryptBytes(reinterpret_cast<std::uint8_t*>(document.data()), document.size(), key, false);
  if (const std::optional<FormatFault> fault = PageFault(document, file)) return *fault;
  return document;
}

std::string WritePage(std::string_view document, const CipherKey& key) {
  std::string page(document);
  CryptBytes(reinterpret_cast<std::uint8_t*>(page.data()), page.size(), key, true);
  return page;
}

}  // namespace quenlory::formats
