#include "velmor/arabic/shaping.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "velmor/arabic/glyph_forms.h"

namespace quenlory::velmor {
namespace {

using arabic::GlyphForms;
using arabic::LetterClass;

// One character of the text being shaped, with its four candidate forms.
// FillBuffer writes every field of every slot it uses.
struct LetterSlot {
  std::int16_t Code;
  std::int16_t Isolated;
  std::int16_t Medial;
  std::int16_t Initial;
  std::int16_t Final;
  std::int16_t Chosen;
  LetterClass Class;       // the joining class of Code, looked up once
  std::int32_t NextLetter;  // the nearest position after it that is not transparent
};

// The text in positions 1 to ShapeLength, a space on either side. It is
// sized to the text, so a text of any length is shaped by the same rules;
// a word's slots stay on the stack.
struct ShapeBuffer {
  explicit ShapeBuffer(std::size_t length) : ShapeLength(static_cast<std::int32_t>(length)) {
    // Left unset like `local`: FillBuffer writes every slot.
    if (length + 2 > local.size()) heap.reset(new LetterSlot[length + 2]);
    slots = std::span<LetterSlot>(heap ? heap.get() : local.data(), length + 2);
  }
  ShapeBuffer(const ShapeBuffer&) = delete;
  ShapeBuffer& operator=(const ShapeBuffer&) = delete;

  std::int32_t ShapeLength;
  std::array<LetterSlot, 48> local;  // left unset: FillBuffer writes what is used
  std::unique_ptr<LetterSlot[]> heap;
  std::span<LetterSlot> slots;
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

bool MatchesAt(std::string_view text, std::size_t i, std::string_view pattern, bool foldCase) {
  if (text.size() - i < pattern.size()) return false;
  for (std::size_t j = 0; j < pattern.size(); ++j)
    if (!CodesMatch(static_cast<unsigned char>(text[i + j]), static_cast<unsigned char>(pattern[j]), foldCase))
      return false;
  return true;
}

// Every non-overlapping occurrence, left to right, without rescanning what
// was put in. `replace` gets the matched codes and appends what stands for
// them. A text without a match is left as it is, without a copy: most
// words hold none of the patterns.
template <class Replace>
void ReplaceMatches(std::string& text, std::string_view pattern, bool foldCase, Replace replace) {
  // The codes a match can begin with: the pattern's first, and under the
  // case rule its other case when it is an ASCII letter.
  const auto first = static_cast<unsigned char>(pattern.front());
  unsigned char otherCase = first;
  if (foldCase && first >= 'a' && first <= 'z') otherCase = static_cast<unsigned char>(first - ('a' - 'A'));
  if (foldCase && first >= 'A' && first <= 'Z') otherCase = static_cast<unsigned char>(first + ('a' - 'A'));
  const auto canBegin = [&](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == first || u == otherCase;
  };
  std::size_t i = 0;
  while (i < text.size() && !(canBegin(text[i]) && MatchesAt(text, i, pattern, foldCase))) ++i;
  if (i == text.size()) return;
  std::string out(text, 0, i);
  out.reserve(text.size());
  while (i < text.size()) {
    if (MatchesAt(text, i, pattern, foldCase)) {
      replace(std::string_view(text).substr(i, pattern.size()), out);
      i += pattern.size();
    } else {
      out += text[i++];
    }
  }
  text = std::move(out);
}

void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement, bool foldCase) {
  ReplaceMatches(text, pattern, foldCase, [&](std::string_view, std::string& out) { out += replacement; });
}

// Changes one code of every match and keeps the others as they stood: under
// the case rule a pattern code 90 also matches 122, which must not become 90.
void ReplaceCodeInMatches(std::string& text, std::string_view pattern, std::size_t index, unsigned char code,
                          bool foldCase) {
  ReplaceMatches(text, pattern, foldCase, [&](std::string_view match, std::string& out) {
    const std::size_t at = out.size();
    out += match;
    out[at + index] = static_cast<char>(code);
  });
}

std::string Codes(std::initializer_list<unsigned char> codes) { return std::string(codes.begin(), codes.end()); }

constexpr bool kFoldCase = true;
constexpr bool kExact = false;

// Step 1: the lam-lam-heh group and the lam-alef ligature become one code.
void PrePass(std::string& text) {
  ReplaceAll(text, Codes({103, 103, 105}), Codes({129}), kFoldCase);
  ReplaceAll(text, Codes({103, 72}), Codes({71}), kFoldCase);
}

// One slot from a key's row of the form table.
LetterSlot SlotFor(unsigned char key) {
  const auto& row = GlyphForms(key);  // an unlisted key gets the space's row
  return {.Code = row.code, .Isolated = row.isolated, .Medial = row.medial, .Initial = row.initial,
          .Final = row.final, .Chosen = row.code,
          .Class = GlyphForms(row.code).letterClass, .NextLetter = 0};
}

// Steps 3 and 4: positions 0 and n + 1 are spaces.
void FillBuffer(std::string_view text, ShapeBuffer& buffer) {
  buffer.slots.front() = SlotFor(' ');
  buffer.slots.back() = SlotFor(' ');
  for (std::size_t k = 1; k <= text.size(); ++k) buffer.slots[k] = SlotFor(static_cast<unsigned char>(text[k - 1]));
}

// Step 5, for position a, between its nearest letters that are not
// transparent: p before it (0 when there is none), q after it
// (ShapeLength + 1 when there is none).
std::int16_t ChooseForm(const ShapeBuffer& b, std::int32_t a, std::int32_t p, std::int32_t q) {
  const LetterSlot& slot = b.slots[a];
  const bool spaceBefore = b.slots[p].Code == 32;
  const bool spaceAfter = b.slots[q].Code == 32;
  const bool afterRightJoining = b.slots[p].Class == LetterClass::kRightJoining;
  if (spaceBefore) return spaceAfter ? slot.Isolated : slot.Initial;
  if (spaceAfter) return afterRightJoining ? slot.Isolated : slot.Final;
  return afterRightJoining ? slot.Initial : slot.Medial;
}

// Step 5: the chosen forms, the last character's first. The neighbours of
// every position are found in one pass each way, so that a long run of
// vowel marks costs no more than as many letters.
std::string ChooseForms(ShapeBuffer& b) {
  const std::int32_t n = b.ShapeLength;
  const auto transparent = [&](std::int32_t k) { return b.slots[k].Class == LetterClass::kTransparent; };
  for (std::int32_t a = n, next = n + 1; a >= 1; --a) {
    b.slots[a].NextLetter = next;
    if (!transparent(a)) next = a;
  }
  std::string reversed(static_cast<std::size_t>(n), ' ');
  for (std::int32_t a = 1, before = 0; a <= n; ++a) {
    b.slots[a].Chosen = ChooseForm(b, a, before, b.slots[a].NextLetter);
    reversed[static_cast<std::size_t>(n - a)] = static_cast<char>(b.slots[a].Chosen);
    if (!transparent(a)) before = a;
  }
  return reversed;
}

// Step 6, on the reversed codes.
void PostPass(std::string& s) {
  ReplaceAll(s, Codes({189, 187}), Codes({203}), kFoldCase);
  // The lone word alef, fatha, lam, alef with hamza, fatha, khah, damma: its
  // lam-alef (the fourth code) takes 172.
  ReplaceCodeInMatches(s, Codes({239, 90, 182, 176, 182, 66}), 3, 172, kFoldCase);
  ReplaceAll(s, Codes({244, 184, 169}), Codes({244, 184, 167}), kFoldCase);
  ReplaceAll(s, Codes({209}), "", kExact);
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

std::string ShapeKeys(std::string keys) {
  PrePass(keys);
  if (keys.empty()) return {};
  ShapeBuffer buffer(keys.size());
  FillBuffer(keys, buffer);
  std::string codes = ChooseForms(buffer);
  PostPass(codes);
  DigitPass(codes);
  return codes;
}

}  // namespace

std::string ShapeArabic(std::string_view text) { return ShapeKeys(std::string(text)); }

std::string ShapeArabicAnsi(std::string_view text) {
  if (text.empty()) return {};
  std::string keys(text);
  for (char& ch : keys) ch = static_cast<char>(arabic::CodePageToKey(static_cast<unsigned char>(ch)));
  return ShapeKeys(std::move(keys));
}

}  // namespace quenlory::velmor
