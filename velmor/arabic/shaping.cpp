#include "velmor/arabic/shaping.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "velmor/arabic/glyph_forms.h"

namespace quenlory::velmor {
namespace {

using arabic::GlyphForms;
using arabic::LetterClass;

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

// Where a match may begin at or after `from`: the pattern's first code or its
// other case. A long text is searched with memchr for each, remembered until
// passed, so it is read once.
class MatchStarts {
 public:
  MatchStarts(std::string_view text, std::string_view pattern, bool foldCase) : text_(text) {
    const auto first = static_cast<unsigned char>(pattern.front());
    codes_[0] = codes_[1] = first;
    if (foldCase && first >= 'a' && first <= 'z') codes_[1] = static_cast<unsigned char>(first - ('a' - 'A'));
    if (foldCase && first >= 'A' && first <= 'Z') codes_[1] = static_cast<unsigned char>(first + ('a' - 'A'));
  }
  std::size_t next(std::size_t from) {
    constexpr std::size_t kShort = 32;
    if (text_.size() - std::min(from, text_.size()) < kShort) {
      while (from < text_.size() && !begins(static_cast<unsigned char>(text_[from]))) ++from;
      return std::min(from, text_.size());
    }
    std::size_t at = text_.size();
    for (int k = 0; k < 2; ++k) {
      if (!known_[k] || (found_[k] < from && found_[k] < text_.size())) {
        known_[k] = true;
        const void* hit = std::memchr(text_.data() + from, codes_[k], text_.size() - from);
        found_[k] = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
      }
      at = std::min(at, found_[k]);
    }
    return at;
  }

 private:
  bool begins(unsigned char c) const { return c == codes_[0] || c == codes_[1]; }

  std::string_view text_;
  unsigned char codes_[2];
  std::size_t found_[2] = {0, 0};
  bool known_[2] = {false, false};
};

// Every non-overlapping match, left to right; `replace` appends what stands
// for it. No copy without a match: most words hold none.
template <class Replace>
void ReplaceMatches(std::string& text, std::string_view pattern, bool foldCase, Replace replace) {
  MatchStarts starts(text, pattern, foldCase);
  const auto nextMatch = [&](std::size_t from) {
    std::size_t i = starts.next(from);
    while (i < text.size() && !MatchesAt(text, i, pattern, foldCase)) i = starts.next(i + 1);
    return i;
  };
  std::size_t i = nextMatch(0);
  if (i == text.size()) return;
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (; i < text.size(); i = nextMatch(copied)) {
    out.append(text, copied, i - copied);
    replace(std::string_view(text).substr(i, pattern.size()), out);
    copied = i + pattern.size();
  }
  out.append(text, copied);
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

// Before the forms: the lam-lam-heh group and the lam-alef ligature become one code.
void PrePass(std::string& text) {
  ReplaceAll(text, Codes({103, 103, 105}), Codes({129}), kFoldCase);
  ReplaceAll(text, Codes({103, 72}), Codes({71}), kFoldCase);
}

// Which of its four forms a letter takes between its nearest letters that are
// not transparent (the space where there is none).
using FormOf = std::int16_t arabic::GlyphFormRow::*;

FormOf FormBetween(const arabic::GlyphFormRow& before, const arabic::GlyphFormRow& after) {
  const bool spaceBefore = before.code == 32;
  const bool spaceAfter = after.code == 32;
  const bool afterRightJoining = before.letterClass == LetterClass::kRightJoining;
  if (spaceBefore) return spaceAfter ? &arabic::GlyphFormRow::isolated : &arabic::GlyphFormRow::initial;
  if (spaceAfter) return afterRightJoining ? &arabic::GlyphFormRow::isolated : &arabic::GlyphFormRow::final;
  return afterRightJoining ? &arabic::GlyphFormRow::initial : &arabic::GlyphFormRow::medial;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QUENLORY_SHAPE_MARKS_WIDE 1
// 64 marks at once with AVX-512 VBMI: keys[0..63]'s forms reversed to
// end[-64..-1] when all are transparent; else false, nothing written.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) bool PutMarks64(const char* keys, char* end) {
  const auto* table = arabic::kTransparentForms.data();
  const __m512i k = _mm512_loadu_si512(keys);
  const __m512i low = _mm512_permutex2var_epi8(_mm512_loadu_si512(table), k, _mm512_loadu_si512(table + 64));
  const __m512i high = _mm512_permutex2var_epi8(_mm512_loadu_si512(table + 128), k, _mm512_loadu_si512(table + 192));
  const __m512i forms = _mm512_mask_blend_epi8(_mm512_movepi8_mask(k), low, high);
  if (_mm512_test_epi8_mask(forms, forms) != ~__mmask64{0}) return false;
  const __m512i backwards = _mm512_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                            21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                            40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
                                            59, 60, 61, 62, 63);
  _mm512_storeu_si512(end - 64, _mm512_maskz_permutexvar_epi8(~__mmask64{0}, backwards, forms));
  return true;
}

bool CanPutMarks64() {
  static const bool can = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  return can;
}
#endif

// The chosen forms, last character first; positions 0 and n + 1 are spaces.
// A letter waits for the next non-transparent one; a transparent character
// has one form, so it is written as met (64 at once where they can be).
std::string ChooseForms(std::string_view keys) {
  const std::size_t n = keys.size();
  std::string reversed(n, ' ');
  char* const end = reversed.data() + n;  // position k goes to end[-k]
  const auto put = [end](std::size_t k, std::int16_t code) {
    end[-static_cast<std::ptrdiff_t>(k)] = static_cast<char>(code);
  };
  const arabic::GlyphFormRow& space = GlyphForms(' ');
  std::size_t letter = 0;  // the last letter met, its form still open
  const arabic::GlyphFormRow* open = &space;
  const arabic::GlyphFormRow* beforeLetter = &space;
#ifdef QUENLORY_SHAPE_MARKS_WIDE
  // Where 64 marks are next tried: 64 past a position that did not begin them.
  std::size_t wideFrom = n >= 64 && CanPutMarks64() ? 1 : n + 1;
#endif
  for (std::size_t a = 1; a <= n; ++a) {
#ifdef QUENLORY_SHAPE_MARKS_WIDE
    if (a >= wideFrom) {
      while (n - a + 1 >= 64 && PutMarks64(keys.data() + a - 1, end - (a - 1))) a += 64;
      wideFrom = a + 64;
      if (a > n) break;
    }
#endif
    const auto key = static_cast<unsigned char>(keys[a - 1]);
    if (const unsigned char mark = arabic::TransparentForm(key)) {
      put(a, mark);
      continue;
    }
    const arabic::GlyphFormRow& row = GlyphForms(key);
    if (letter > 0) put(letter, open->*FormBetween(*beforeLetter, row));
    beforeLetter = open;
    open = &row;
    letter = a;
  }
  if (letter > 0) put(letter, open->*FormBetween(*beforeLetter, space));
  return reversed;
}

// After the forms, on the reversed codes.
void PostPass(std::string& s) {
  ReplaceAll(s, Codes({189, 187}), Codes({203}), kFoldCase);
  // The lone word alef, fatha, lam, alef with hamza, fatha, khah, damma: its
  // lam-alef (the fourth code) takes 172.
  ReplaceCodeInMatches(s, Codes({239, 90, 182, 176, 182, 66}), 3, 172, kFoldCase);
  ReplaceAll(s, Codes({244, 184, 169}), Codes({244, 184, 167}), kFoldCase);
  ReplaceAll(s, Codes({209}), "", kExact);
}

// Table codes 48-57 to 190-199, digit codes 210-219 to ASCII; none moves twice.
unsigned char DigitCode(unsigned char c) {
  if (static_cast<unsigned char>(c - 48) <= 9) return static_cast<unsigned char>(c + 142);
  if (static_cast<unsigned char>(c - 210) <= 9) return static_cast<unsigned char>(c - 162);
  return c;
}

void DigitPass(std::string& s) {
  // In pieces of a fixed length, which the compiler turns into vector code.
  constexpr std::size_t kPiece = 32;
  auto* codes = reinterpret_cast<unsigned char*>(s.data());
  std::size_t i = 0;
  for (; i + kPiece <= s.size(); i += kPiece)
    for (std::size_t j = 0; j < kPiece; ++j) codes[i + j] = DigitCode(codes[i + j]);
  for (; i < s.size(); ++i) codes[i] = DigitCode(codes[i]);
}

std::string ShapeKeys(std::string keys) {
  PrePass(keys);
  if (keys.empty()) return {};
  std::string codes = ChooseForms(keys);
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
