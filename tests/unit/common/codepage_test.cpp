#include "common/codepage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace quenlory::common;

TEST(Codepage, EveryByteRoundTripsThroughUtf8) {
  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    SCOPED_TRACE(b);
    // Byte 0 is covered too, because the string is built with a length and not from a C string.
    EXPECT_EQ(Utf8ToCp1256(Cp1256ToUtf8(byte)), byte);
    seen.insert(Cp1256ToUnicode(static_cast<unsigned char>(b)));
  }
  EXPECT_EQ(seen.size(), 256u) << "two bytes share a code point";
}

TEST(Codepage, TableEntries) {
  struct Case {
    unsigned char byte;
    char32_t codePoint;
  };
  const std::vector<Case> cases = {
      {0x41, U'A'},   {0x80, 0x20AC}, {0x81, 0x067E}, {0x90, 0x06AF}, {0x9D, 0x200C},
      {0xA0, 0x00A0}, {0xA1, 0x060C}, {0xBF, 0x061F}, {0xC1, 0x0621}, {0xC7, 0x0627},
      {0xD7, 0x00D7}, {0xE1, 0x0644}, {0xE3, 0x0645}, {0xF0, 0x064B}, {0xFF, 0x06D2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.byte});
    EXPECT_EQ(Cp1256ToUnicode(c.byte), c.codePoint);
  }
}

TEST(Codepage, ArabicText) {
  // "salam alaykum" and the Persian letters gaf and peh.
  const std::string utf8 = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A\xD9\x83\xD9\x85 \xDA\xAF\xD9\xBE";
  const std::string cp1256 = "\xD3\xE1\xC7\xE3 \xDA\xE1\xED\xDF\xE3 \x90\x81";
  EXPECT_EQ(Utf8ToCp1256(utf8), cp1256);
  EXPECT_EQ(Cp1256ToUtf8(cp1256), utf8);
}

TEST(Codepage, UnmappableAndMalformedBecomeTheReplacement) {
  struct Case {
    std::string name, utf8, expected;
  };
  const std::vector<Case> cases = {
      {"CJK letter",
       "a\xE4\xB8\xAD"
       "b",
       "a?b"},
      {"emoji, one replacement", "\xF0\x9F\x98\x80", "?"},
      {"Latin letter cp1256 lacks", "\xC3\x81", "?"},
      {"truncated at the end", "a\xD8", "a?"},
      {"continuation missing",
       "\xD8"
       "a",
       "?a"},
      {"lone continuation", "\x80", "?"},
      {"invalid lead", "\xFF", "?"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "?"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToCp1256(c.utf8), c.expected);
  }
  EXPECT_EQ(Utf8ToCp1256("\xE4\xB8\xAD", '_'), "_");
}

}  // namespace
