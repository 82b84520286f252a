// The shaping tables: each keyboard code's class and four font codes, and
// Windows-1256 to keyboard codes.
#pragma once

#include <array>
#include <cstdint>

namespace quenlory::velmor::arabic {

// How a character takes part in joining.
enum class LetterClass : std::uint8_t {
  kTransparent,   // skipped when a letter looks for its neighbours; one form in all four
  kRightJoining,  // the letter after it never joins to it (the space too)
  kDualJoining,
};

struct GlyphFormRow {
  unsigned char code;  // keyboard code as stored in `LetterSlot::Code`
  LetterClass letterClass;
  std::int16_t isolated;
  std::int16_t initial;
  std::int16_t medial;
  std::int16_t final;
};

// Every keyboard code's row, by code; defined with the table.
extern const std::array<GlyphFormRow, 256> kGlyphFormRows;

// A keyboard code's row; an unlisted code gets the space's (32 throughout).
// Inline: shaping looks one up for every character.
inline const GlyphFormRow& GlyphForms(unsigned char key) { return kGlyphFormRows[key]; }

// The one form of a transparent key, 0 for every other key (no form is 0):
// a run of vowel marks is written with one small look-up a mark.
extern const std::array<unsigned char, 256> kTransparentForms;
inline unsigned char TransparentForm(unsigned char key) { return kTransparentForms[key]; }

// Whether the form table lists this key (the space included).
bool IsListedKey(unsigned char key);

// The keyboard code that a Windows-1256 code stands for; 32 where none does.
extern const std::array<unsigned char, 256> kCodePageToKey;
inline unsigned char CodePageToKey(unsigned char codePageCode) { return kCodePageToKey[codePageCode]; }

}  // namespace quenlory::velmor::arabic
