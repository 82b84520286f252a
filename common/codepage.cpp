#include "common/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quenlory::common {

namespace {

// Windows-1256 bytes 0x80 to 0xFF (Microsoft's cp1256 mapping; every byte is
// assigned). Bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // B8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,  // C0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // C8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,  // D0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // D8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // E8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,  // F0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // F8
};

struct Reverse {
  char16_t codePoint;
  unsigned char byte;
};

// The high half sorted by code point, for the way back.
constexpr std::array<Reverse, 128> MakeReverse() {
  std::array<Reverse, 128> table{};
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    table[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
  }
  std::sort(table.begin(), table.end(), [](Reverse a, Reverse b) { return a.codePoint < b.codePoint; });
  return table;
}
constexpr std::array<Reverse, 128> kReverse = MakeReverse();

std::optional<unsigned char> UnicodeToCp1256(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  auto it = std::lower_bound(kReverse.begin(), kReverse.end(), cp,
                             [](Reverse r, char32_t value) { return r.codePoint < value; });
  if (it == kReverse.end() || it->codePoint != cp) return std::nullopt;
  return it->byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // The table holds nothing beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// One UTF-8 sequence at `pos`: its code point, or std::nullopt when it is
// malformed, and the number of bytes it covers. A sequence cut short by a
// byte that is not a continuation ends before that byte, so the byte is read
// again as a lead.
struct Decoded {
  std::optional<char32_t> codePoint;
  std::size_t length;
};

Decoded DecodeUtf8(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t count;
  char32_t cp;
  char32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 1, cp = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 2, cp = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 3, cp = lead & 0x07u, minimum = 0x10000;
  } else {
    return {std::nullopt, 1};
  }
  for (std::size_t i = 1; i <= count; ++i) {
    if (pos + i >= s.size()) return {std::nullopt, i};
    const auto next = static_cast<unsigned char>(s[pos + i]);
    if ((next & 0xC0) != 0x80) return {std::nullopt, i};
    cp = (cp << 6) | (next & 0x3Fu);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed too.
  if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {std::nullopt, count + 1};
  return {cp, count + 1};
}

}  // namespace

char32_t Cp1256ToUnicode(unsigned char byte) { return byte < 0x80 ? char32_t{byte} : char32_t{kHighHalf[byte - 0x80]}; }

std::string Cp1256ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) AppendUtf8(out, Cp1256ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1256(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Decoded d = DecodeUtf8(utf8, pos);
    pos += d.length;
    const std::optional<unsigned char> byte = d.codePoint ? UnicodeToCp1256(*d.codePoint) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : replacement;
  }
  return out;
}

}  // namespace quenlory::common
