#include "velmor/arabic/shaping.h"

#include <cstdint>
#include <vector>

#include "velmor/arabic/glyph_forms.h"

namespace quenlory::velmor {
namespace {

using arabic::GlyphForms;
using arabic::LetterClass;

// One character of the text being shaped, with its four candidate forms.
struct LetterSlot {
  std::int16_t Code = 32;
  std::int16_t Isolated = 32;
  std::int16_t Medial = 32;
  std::int16_t Initial = 32;
  std::int16_t Final = 32;
  std::int16_t Chosen = 32;
};

// The text in positions 1 to ShapeLength, a space on either side. It is
// sized to the text, so a text of any length is shaped by the same rules.
struct ShapeBuffer {
  std::vector<LetterSlot> slots;
  std::int32_t ShapeLength = 0;
};

// Equality of the pattern rules: an ASCII letter matches itself in the
// other case when `foldCase` is set; every other code matches exactly.
bool CodesMatch(unsigned char a, unsigned char b, bool foldCase) {
  if (a == b) return true;
  if (!foldCase) return false;
  const auto lower = [](unsigned char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  };
  const auto isLetter = [&](unsigned char c) { return lower(c) >= 'a' && lower(c) <= 'z'; };
  return isLetter(a) && lower(a) == lower(b);
}

// Every non-overlapping occurrence, left to right, without rescanning what
// was put in. `replace` gets the matched codes and appends what stands for
// them.
template <class Replace>
std::string ReplaceMatches(std::string_view text, std::string_view pattern, bool foldCase, Replace replace) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool hit = text.size() - i >= pattern.size();
    for (std::size_t j = 0; hit && j < pattern.size(); ++j)
      hit = CodesMatch(static_cast<unsigned char>(text[i + j]), static_cast<unsigned char>(pattern[j]), foldCase);
    if (hit) {
      replace(text.substr(i, pattern.size()), out);
      i += pattern.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement,
                       bool foldCase) {
  return ReplaceMatches(text, pattern, foldCase, [&](std::string_view, std::string& out) { out += replacement; });
}

// Changes one code of every match and keeps the others as they stood: under
// the case rule a pattern code 90 also matches 122, which must not become 90.
std::string ReplaceCodeInMatches(std::string_view text, std::string_view pattern, std::size_t index,
                                 unsigned char code, bool foldCase) {
  return ReplaceMatches(text, pattern, foldCase, [&](std::string_view match, std::string& out) {
    std::string kept(match);
    kept[index] = static_cast<char>(code);
    out += kept;
  });
}

std::string Codes(std::initializer_list<unsigned char> codes) { return std::string(codes.begin(), codes.end()); }

constexpr bool kFoldCase = true;
constexpr bool kExact = false;

// Step 1: the lam-lam-heh group and the lam-alef ligature become one code.
std::string PrePass(std::string_view text) {
  const std::string grouped = ReplaceAll(text, Codes({103, 103, 105}), Codes({129}), kFoldCase);
  return ReplaceAll(grouped, Codes({103, 72}), Codes({71}), kFoldCase);
}

// Steps 3 and 4.
ShapeBuffer FillBuffer(std::string_view text) {
  ShapeBuffer buffer;
  buffer.ShapeLength = static_cast<std::int32_t>(text.size());
  buffer.slots.resize(text.size() + 2);  // positions 0 and n + 1 stay spaces
  for (std::size_t k = 1; k <= text.size(); ++k) {
    const auto key = static_cast<unsigned char>(text[k - 1]);
    const auto& row = GlyphForms(key);  // an unlisted key gets the space's row
    LetterSlot& slot = buffer.slots[k];
    slot.Code = row.code;
    slot.Isolated = row.isolated;
    slot.Medial = row.medial;
    slot.Initial = row.initial;
    slot.Final = row.final;
  }
  return buffer;
}

LetterClass ClassOf(std::int16_t code) { return GlyphForms(static_cast<unsigned char>(code)).letterClass; }

// Step 5, for position a.
std::int16_t ChooseForm(const ShapeBuffer& b, std::int32_t a) {
  std::int32_t p = a - 1;
  while (p > 0 && ClassOf(b.slots[p].Code) == LetterClass::kTransparent) --p;
  std::int32_t q = a + 1;
  while (q <= b.ShapeLength && ClassOf(b.slots[q].Code) == LetterClass::kTransparent) ++q;
  const LetterSlot& slot = b.slots[a];
  const bool spaceBefore = b.slots[p].Code == 32;
  const bool spaceAfter = b.slots[q].Code == 32;
  const bool afterRightJoining = ClassOf(b.slots[p].Code) == LetterClass::kRightJoining;
  if (spaceBefore) return spaceAfter ? slot.Isolated : slot.Initial;
  if (spaceAfter) return afterRightJoining ? slot.Isolated : slot.Final;
  return afterRightJoining ? slot.Initial : slot.Medial;
}

// Step 5: the chosen forms, the last character's first.
std::string ChooseForms(ShapeBuffer& b) {
  std::string reversed(static_cast<std::size_t>(b.ShapeLength), ' ');
  for (std::int32_t a = 1; a <= b.ShapeLength; ++a) {
    b.slots[a].Chosen = ChooseForm(b, a);
    reversed[static_cast<std::size_t>(b.ShapeLength - a)] = static_cast<char>(b.slots[a].Chosen);
  }
  return reversed;
}

// Step 6, on the reversed codes.
std::string PostPass(std::string_view reversed) {
  std::string s = ReplaceAll(reversed, Codes({189, 187}), Codes({203}), kFoldCase);
  // The lone word alef, fatha, lam, alef with hamza, fatha, khah, damma: its
  // lam-alef (the fourth code) takes 172.
  s = ReplaceCodeInMatches(s, Codes({239, 90, 182, 176, 182, 66}), 3, 172, kFoldCase);
  s = ReplaceAll(s, Codes({244, 184, 169}), Codes({244, 184, 167}), kFoldCase);
  return ReplaceAll(s, Codes({209}), "", kExact);
}

// Step 7: table codes 48 to 57 to 190 to 199, digit codes 210 to 219 to the
// ASCII digits; no code moves twice.
void DigitPass(std::string& s) {
  for (char& ch : s) {
    int c = static_cast<unsigned char>(ch);
    if (c >= 48 && c <= 57)
      c += 142;
    else if (c >= 210 && c <= 219)
      c -= 162;
    ch = static_cast<char>(c);
  }
}

}  // namespace

std::string ShapeArabic(std::string_view text) {
  const std::string keys = PrePass(text);
  if (keys.empty()) return {};
  ShapeBuffer buffer = FillBuffer(keys);
  std::string codes = PostPass(ChooseForms(buffer));
  DigitPass(codes);
  return codes;
}

std::string ShapeArabicAnsi(std::string_view text) {
  if (text.empty()) return {};
  std::string keys(text);
  for (char& ch : keys) ch = static_cast<char>(arabic::CodePageToKey(static_cast<unsigned char>(ch)));
  return ShapeArabic(keys);
}

}  // namespace quenlory::velmor
