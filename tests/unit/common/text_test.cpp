/*
 * Checks the small text helpers: folding case, searching, trimming and replacing. They work on
 * bytes and know only ASCII letters, spaces and tabs, so text in a Windows code page passes
 * through unchanged.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quenlory::common;

// 0xC7 and 0xE7 lie 0x20 apart, just like A and a, so folding by that distance without checking
// for a letter would make two different characters equal.
TEST(Text, CaseFoldingTouchesAsciiLettersOnly) {
  EXPECT_EQ(ToLowerAscii("ZuQ.INI [Section]"), "zuq.ini [section]");
  // Windows-1256 letters (alef 0xC7, and 0xE7, c-cedilla) are not folded.
  EXPECT_EQ(ToLowerAscii("A\xC7\xE7Z"), "a\xC7\xE7z");
  EXPECT_TRUE(EqualsNoCase("ZuQSetting", "zuqsETTING"));
  EXPECT_FALSE(EqualsNoCase("\xC7", "\xE7"));
  EXPECT_FALSE(EqualsNoCase("Level", "Level1"));
  EXPECT_TRUE(EqualsNoCase("", ""));
}

TEST(Text, FindNoCase) {
  struct Case {
    std::string haystack, needle;
    std::size_t from, expected;
  };
  const std::size_t npos = std::string_view::npos;
  // Positions count from the start of the haystack, not from `from`. An empty needle is found at
  // `from` itself, even at the very end (3 in "abc"), but a start beyond the end finds nothing.
  const std::vector<Case> cases = {
      {"C:\\Quenlory\\Data", "quenlory", 0, 3},
      {"abcABC", "ABC", 1, 3},
      {"abc", "abcd", 0, npos},
      {"abc", "", 3, 3},
      {"abc", "a", 4, npos},
      {"abc", "x", 0, npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.haystack + " / " + c.needle);
    EXPECT_EQ(FindNoCase(c.haystack, c.needle, c.from), c.expected);
  }
  EXPECT_TRUE(ContainsNoCase("Lesson.HTM", ".htm"));
  EXPECT_FALSE(ContainsNoCase("Lesson.htm", ".html"));
}

// Line ends are kept on purpose here: a CR or LF at either edge also shields the text behind it
// from trimming.
TEST(Text, TrimmingRemovesSpacesAndTabsOnly) {
  EXPECT_EQ(TrimBlanks(" \t value \t "), "value");
  EXPECT_EQ(TrimBlanks("\r\nvalue\r\n"), "\r\nvalue\r\n");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimTrailingBlanks("  value  "), "  value");
}

TEST(Text, ReplaceAllNoCase) {
  struct Case {
    std::string text, from, to, expected;
  };
  // An empty search text would match everywhere, so it leaves the text alone.
  const std::vector<Case> cases = {
      {"page.HTM and page.htm", ".htm", ".s", "page.s and page.s"},
      {"aa", "a", "aa", "aaaa"},  // the replacement is not searched again
      {"abc", "", "x", "abc"},
      {"abc", "abcd", "x", "abc"},
      {"", "a", "b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.from);
    EXPECT_EQ(ReplaceAllNoCase(c.text, c.from, c.to), c.expected);
  }
}

}  // namespace
