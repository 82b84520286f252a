// The form table's shape: what the joining rules rely on.
#include "velmor/arabic/glyph_forms.h"

#include <gtest/gtest.h>

namespace quenlory::velmor::arabic {
namespace {

TEST(GlyphForms, RightJoiningAndTransparentRowsShowAtMostTwoShapes) {
  // The counter is an int: an unsigned char would wrap from 255 to 0 and the loop would never end.
  for (int key = 0; key < 256; ++key) {
    const auto& row = GlyphForms(static_cast<unsigned char>(key));
    SCOPED_TRACE(key);
    if (row.letterClass == LetterClass::kDualJoining) continue;
    // A letter that does not join to the next one looks the same with or without a follower, so
    // isolated equals initial and medial equals final. A transparent mark has one shape for all
    // four.
    EXPECT_EQ(row.isolated, row.initial);
    EXPECT_EQ(row.medial, row.final);
    if (row.letterClass == LetterClass::kTransparent) {
      EXPECT_EQ(row.isolated, row.final);
    }
  }
}

TEST(GlyphForms, UnlistedKeysAreSpaces) {
  for (int key : {0, 35, 38, 42, 64, 68, 70, 73, 76, 90, 92, 95, 124, 127, 128, 200, 255}) {
    SCOPED_TRACE(key);
    const auto k = static_cast<unsigned char>(key);
    EXPECT_FALSE(IsListedKey(k));
    EXPECT_EQ(GlyphForms(k).code, 32);
    EXPECT_EQ(GlyphForms(k).final, 32);
  }
}

TEST(CodePageToKey, MapsTheArabicLettersAndSwapsTheParentheses) {
  struct Pair {
    unsigned char codePage, key;
  };
  // 199 and 225 are alef and lam, typed with the keys h and g. Digits keep their value, while
  // Latin letters, such as 97, become the space key 32.
  for (const Pair p : {Pair{40, 41}, Pair{41, 40}, Pair{199, 104}, Pair{225, 103}, Pair{248, 126}, Pair{250, 88},
                       Pair{48, 48}, Pair{124, 124}, Pair{97, 32}, Pair{39, 32}, Pair{59, 32}, Pair{63, 32},
                       Pair{31, 32}, Pair{251, 32}, Pair{255, 32}}) {
    SCOPED_TRACE(static_cast<int>(p.codePage));
    EXPECT_EQ(CodePageToKey(p.codePage), p.key);
  }
}

}  // namespace
}  // namespace quenlory::velmor::arabic
