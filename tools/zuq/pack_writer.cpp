/*
 * Builds a pack archive in memory as one string: a zero-filled header with some fields set, then
 * for each member two lengths, the name, a gap, the contents and another gap. BuildPack checks the
 * layout and the member count before it writes anything.
 */
#include "tools/zuq/pack_writer.h"

#include <stdexcept>

#include "velmor/content/pack_archive.h"

namespace quenlory::zuq {

namespace {

// Writes the lowest byte first: 300 in four bytes is 44, 1, 0, 0. It overwrites bytes that must
// already exist, which is why AppendInt32 grows the string first.
void PutInt(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendInt32(std::string& out, std::uint32_t value) {
  const std::size_t at = out.size();
  out.resize(at + 4);
  PutInt(out, at, value, 4);
}

// The subtraction wraps within a byte: 2 with a shift of 5 is stored as 253.
void AppendTransformed(std::string& out, const std::string& bytes, std::uint8_t shift) {
  for (char c : bytes) out += static_cast<char>(static_cast<std::uint8_t>(static_cast<unsigned char>(c) - shift));
}

}  // namespace

std::string BuildPack(const std::vector<PackMember>& members, const PackLayout& layout) {
  if (layout.gap < 1 || layout.gap > velmor::kPackMaxGap) throw std::invalid_argument("the gap must be 1 to 50000");
  if (members.size() > static_cast<std::size_t>(velmor::kPackMaxMembers))
    throw std::invalid_argument("an archive holds at most 20000 members");
  // The header is made at its full length, so the first append lands exactly at the first entry.
  std::string out(velmor::kPackFirstEntry, '\0');
  out.replace(0, velmor::kPackMagic.size(), velmor::kPackMagic);
  PutInt(out, 24, static_cast<std::uint32_t>(layout.gap), 4);
  PutInt(out, 39, layout.plain ? 0u : 0xFFFFu, 2);
  PutInt(out, 49, static_cast<std::uint32_t>(members.size()), 4);
  const std::string gap(static_cast<std::size_t>(layout.gap), '\0');
  for (const PackMember& m : members) {
    if (m.name.size() > 0x7FFFFFFFu || m.contents.size() > 0x7FFFFFFFu)
      throw std::invalid_argument(m.name + " is too large for an archive");
    AppendInt32(out, static_cast<std::uint32_t>(m.name.size()));
    AppendInt32(out, static_cast<std::uint32_t>(m.contents.size()));
    AppendTransformed(out, m.name, layout.shift);
    out += gap;
    // Contents of exactly kPackTransformedBelow bytes are already stored as they are.
    if (!layout.plain && m.contents.size() < velmor::kPackTransformedBelow)
      AppendTransformed(out, m.contents, layout.shift);
    else
      out += m.contents;
    out += gap;
  }
  return out;
}

}  // namespace quenlory::zuq
