#include "velmor/content/page_cipher.h"

#include <algorithm>
#include <cstring>

#include "common/failures.h"
#include "velmor/content/whole_file.h"

namespace quenlory::velmor {

namespace {

// The key repeated to a length that is also a multiple of 16, so that the
// inner loop runs over whole blocks the compiler can vectorise.
constexpr std::size_t kStreamLength = kCipherKeyLength * 16;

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

// The block loop vectorises; where the processor has AVX2 its 32-byte form
// runs, chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void CryptBytes(std::uint8_t* bytes, std::size_t size, const CipherKey& key, bool encipher) {
  // Subtracting k is adding 256 - k, modulo 256. The stream is the key
  // (negated to decipher), then copies of what is there, doubling each time.
  alignas(64) std::array<std::uint8_t, kStreamLength> stream;
  for (std::size_t i = 0; i < kCipherKeyLength; ++i)
    stream[i] = encipher ? key[i] : static_cast<std::uint8_t>(256 - key[i]);
  for (std::size_t filled = kCipherKeyLength; filled < kStreamLength; filled *= 2)
    std::memcpy(stream.data() + filled, stream.data(), std::min(filled, kStreamLength - filled));
  std::size_t at = 0;
  for (; at + kStreamLength <= size; at += kStreamLength) {
    std::uint8_t* block = bytes + at;
    for (std::size_t i = 0; i < kStreamLength; ++i) block[i] = static_cast<std::uint8_t>(block[i] + stream[i]);
  }
  for (std::size_t i = 0; at + i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(bytes[at + i] + stream[i]);
}

namespace {

void CryptInto(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher, FileUse use) {
  platform::FileSystem& fs = c.files;
  if (!fs.fileExists(source)) return;
  const CipherKey key = MakeCipherKey(passPhrase, c.settings.DefaultPassPhrase, c.settings.KeyFiller);
  const std::optional<std::uint64_t> length = fs.fileSize(source);
  std::optional<std::string> buffer = length ? fs.readFile(source, *length) : std::nullopt;
  if (!buffer) throw PageCipherError("cannot read " + source);
  if (buffer->empty()) throw PageCipherError(source + " is empty");
  CryptBytes(reinterpret_cast<std::uint8_t*>(buffer->data()), buffer->size(), key, encipher);
  // Delete, create, write and close are one step here: the new content is
  // written beside the destination and renamed over it, so that a source
  // deciphered onto itself is never lost half-way.
  common::Step([&] { ReplaceWholeFile(fs, destination, *buffer, use); });
}

}  // namespace

void CryptFile(ContentAccess& c, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher) {
  CryptInto(c, source, destination, passPhrase, encipher, FileUse::Kept);
}

void DecryptPage(ContentAccess& c, const std::string& source, const std::string& destination) {
  if (c.files.fileExists(source)) CryptInto(c, source, destination, c.settings.PagePassPhrase, false, FileUse::Scratch);
}

}  // namespace quenlory::velmor
