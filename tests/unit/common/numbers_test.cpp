#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quenlory::common;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(NumberValue, ReadsTheLeadingNumber) {
  struct Case {
    std::string text;
    double expected;
  };
  // Blanks, tabs and line ends are skipped even inside a number, so "1 2" is 12 and "- 1 e - 2" is
  // -0.01. Reading stops at the first character that does not fit: "&18" is octal, 8 is no octal
  // digit, and the result is 1. A plain & counts as &O, D works like E, and a sign before & leaves
  // nothing to read.
  const std::vector<Case> cases = {
      {"5", 5},
      {"3.htm", 3},
      {"12abc", 12},
      {"x1", 0},
      {"", 0},
      {"   ", 0},
      {"1 2", 12},
      {" - 5", -5},
      {"\t1\n0\r\n0 ", 100},
      {"+7", 7},
      {"-1.5", -1.5},
      {".5", 0.5},
      {"1.", 1},
      {"1.5.2", 1.5},
      {"1,5", 1},
      {".", 0},
      {"-", 0},
      {"000123", 123},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"1D2", 100},
      {"2d+1", 20},
      {"- 1 e - 2", -0.01},
      {"0.001e5", 100},
      // An E without digits is not part of the number.
      {"1e", 1},
      {"1e+", 1},
      {"3Ex", 3},
      {"e5", 0},
      {"&HFF", 255},
      {"&hff", 255},
      {"&H1g", 1},
      {"&O17", 15},
      {"&o17", 15},
      {"&17", 15},
      {"&18", 1},
      {"&H", 0},
      {"&", 0},
      {"&8", 0},
      {"& H 1 0", 16},
      // Unsigned, unlike Visual Basic's 16-bit &HFFFF = -1.
      {"&HFFFF", 65535},
      {"&HFFFFFFFF", 4294967295.0},
      {"-&H10", 0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e-310", 1e-310},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The comparison allows a few units in the last place, since values such as 0.01 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(NumberValue(c.text), c.expected);
  }
}

TEST(NumberValue, StaysFiniteAndCountsEveryDigit) {
  struct Case {
    std::string name, text;
    double expected;
  };
  // Exponent and digit count have to be weighed together. A 1 with 999 zeros is 10^999, and e-990
  // brings it back to 10^9; a 1 in the 901st decimal place with e905 gives 10^4. Judging either
  // part alone would end in the limit or in zero.
  const std::vector<Case> cases = {
      {"huge exponent", "1e999", DBL_MAX},
      {"huge negative", "-1e999", -DBL_MAX},
      {"exponent beyond any counter", "1e99999999999999999999999", DBL_MAX},
      {"tiny", "1e-999", 0},
      {"zero with huge exponent", "0e999", 0},
      {"a thousand nines", std::string(1000, '9'), DBL_MAX},
      {"long hex", "&H" + std::string(300, 'F'), DBL_MAX},
      // Digits past those kept for the conversion still set the magnitude.
      {"long mantissa", "1" + std::string(999, '0') + "e-990", 1e9},
      {"long fraction", "0." + std::string(900, '0') + "1e905", 1e4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(NumberValue(c.text), c.expected);
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value, expected;
  };
  const std::vector<Case> cases = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {-2.6, -3},
      {7, 7},
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: already whole
      {1e300, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
  }
}

TEST(ReadBoolean, TrueFalseOrANumber) {
  struct Case {
    std::string text;
    std::optional<bool> expected;
  };
  const std::vector<Case> cases = {
      {"true", true},
      {"TRUE", true},
      {"tRuE", true},
      {" False\t", false},
      {"1", true},
      {"0", false},
      {"-1", true},
      {" 2 ", true},
      {"0.0", false},
      {"0.4", true},
      {"-0", false},
      {"1e3", true},
      {"&H0", false},
      {"&H1", true},
      {"yes", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"truex", std::nullopt},
      {"t rue", std::nullopt},
      {"1 2", std::nullopt},
      {"1x", std::nullopt},
      {".", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadBoolean(c.text), c.expected);
  }
}

TEST(ReadWholeNumber, WholeTextRoundedAndInRange) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> expected;
  };
  // The range is checked after rounding. 2147483647.5 goes to the even 2147483648 and is out,
  // while -2147483648.5 goes to the even -2147483648 and just fits. Texts that NumberValue reads
  // in part, such as "12abc" or "1e", are refused here.
  const std::vector<Case> cases = {
      {"11", 11},
      {" 7 ", 7},
      {"\t-3\t", -3},
      {"+4", 4},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {".5", 0},
      {"1.5", 2},
      {"1e2", 100},
      {"&H10", 16},
      {"&O17", 15},
      {"2147483647", kMax},
      {"2147483647.4", kMax},
      {"2147483647.5", std::nullopt},
      {"-2147483648", kMin},
      {"-2147483648.5", kMin},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"1e999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"1e", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"&H", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadWholeNumber(c.text), c.expected);
  }
}

TEST(ReadLenientNumber, NeverFailsAndSaturates) {
  struct Case {
    std::string text;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"abc", 0},
      {"2", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"12abc", 12},
      {" 1 2 ", 12},
      {"-0.5", 0},
      {"&HFF", 255},
      {"3000000000", kMax},
      {"-3000000000", kMin},
      {"1e999", kMax},
      {"-1e999", kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadLenientNumber(c.text), c.expected);
  }
}

}  // namespace
