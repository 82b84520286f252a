#include "velmor/content/page_cipher.h"

#include <algorithm>
#include <cstring>

#include "common/failures.h"
#include "velmor/content/whole_file.h"

namespace quenlory::velmor {

namespace {

// The key repeated to a length that is also a multiple of 64, so that the
// loop over a block runs over whole vectors of every width.
constexpr std::size_t kStreamLength = kCipherKeyLength * 64;

// What CryptBytes adds to each block: the key (negated to decipher), then
// copies of what is there, doubling each time. Pages are deciphered one
// after another with the same key, so each thread keeps the last stream.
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

// The stream never lies inside the bytes: saying so lets the loops
// vectorise, in pieces of 64 bytes (one or two vectors) up to the last few.
inline void AddStream(std::uint8_t* __restrict bytes, const std::uint8_t* __restrict stream, std::size_t count) {
  constexpr std::size_t kPiece = 64;
  std::size_t i = 0;
  for (; i + kPiece <= count; i += kPiece)
    for (std::size_t j = 0; j < kPiece; ++j) bytes[i + j] = static_cast<std::uint8_t>(bytes[i + j] + stream[i + j]);
  for (; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] + stream[i]);
}

}  // namespace

CipherKey MakeCipherKey(std::string_view passPhrase, std::string_view defaultPassPhrase,
                        std::string_view keyFiller) {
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

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

bool IsTextByte(unsigned char c) { return c >= 0x20 ? c != 0x7F : IsBlank(static_cast<char>(c)); }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string HexByte(unsigned char c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return {'0', 'x', kDigits[c >> 4], kDigits[c & 0xF]};
}

}  // namespace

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

// What the deciphered bytes must be: any bytes for a file, a document for a
// page to show.
enum class Content { AnyBytes, Document };

void CryptInto(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher, FileUse use, Content content) {
  platform::FileSystem& fs = c.files;
  if (!fs.fileExists(source)) return;
  const CipherKey key = MakeCipherKey(passPhrase, c.settings.DefaultPassPhrase, c.settings.KeyFiller);
  const std::optional<std::uint64_t> length = fs.fileSize(source);
  if (length && *length > kMaxPageBytes) throw PageCipherError(source + " is larger than a page may be (16 MiB)");
  std::optional<std::string> buffer = length ? fs.readFile(source, *length) : std::nullopt;
  if (!buffer) throw PageCipherError("cannot read " + source);
  if (buffer->empty()) throw PageCipherError(source + " is empty");
  CryptBytes(reinterpret_cast<std::uint8_t*>(buffer->data()), buffer->size(), key, encipher);
  if (content == Content::Document)
    if (const std::optional<std::string> fault = PageDocumentFault(*buffer))
      throw PageCipherError(source + " does not decipher to a document: " + *fault);
  // Delete, create, write and close are one step here: the new content is
  // written beside the destination and renamed over it, so that a source
  // deciphered onto itself is never lost half-way.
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
