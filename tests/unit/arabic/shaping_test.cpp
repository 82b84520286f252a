// ShapeArabic and ShapeArabicAnsi: the forms, the order and the passes.
#include "velmor/arabic/shaping.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quenlory::velmor {
namespace {

std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

std::vector<int> CodesOf(const std::string& s) {
  std::vector<int> v;
  for (char c : s) v.push_back(static_cast<unsigned char>(c));
  return v;
}

struct ShapeCase {
  const char* name;
  bool ansi;  // the text is Windows-1256, not keyboard keys
  std::string text;
  std::vector<int> codes;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

std::string Shape(const ShapeCase& c) { return c.ansi ? ShapeArabicAnsi(c.text) : ShapeArabic(c.text); }

std::string CaseName(const ::testing::TestParamInfo<ShapeCase>& c) { return c.param.name; }

class ShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTable, GivesTheFontCodesInVisualOrder) { EXPECT_EQ(CodesOf(Shape(GetParam())), GetParam().codes); }

const ShapeCase kWorkedExamples[] = {
    {"EmptyKeys", false, "", {}},
    {"EmptyCodePage", true, "", {}},
    {"PageCaption", false, " hg;glm", {73, 153, 149, 145, 148, 66, 32}},
    {"PageCaptionWithoutSpace", false, "hg;glm", {73, 153, 149, 145, 148, 66}},
    {"LamLamHehGroup", false, "hggi", {39, 66}},
    {"LamAlefHamza", false, "hgH,g", {146, 162, 176, 66}},
    {"LamAlefLower", false, "gh", {176}},
    {"LamAlefCapitalLam", false, "Gh", {176}},
    {"LamAlefBothCapitals", false, "GH", {176}},
    {"DigitsBecomeAsciiReversed", false, "12", {50, 49}},
    {"UnlistedKeyEndsTheWord", false, "fD", {32, 68}},
    {"BehBeforeHamzaIsInitial", false, "fx", {244, 70}},
    {"FathaIsSkipped", false, "fQ f", {68, 32, 182, 68}},
    {"KeyCVanishesAndJoins", false, "fCf", {69, 70}},
    {"ShaddaKasratanCombine", false, "f~S", {203, 68}},
    {"KasratanShaddaStaySeparate", false, "fS~", {187, 189, 68}},
    {"TheBrotherTakesCode172", false, "hQgHQoE", {239, 90, 182, 172, 182, 66}},
    {"YehBeforeSukunHamzaIsFinal", false, "adXx", {244, 184, 167, 108}},
    {"ParenthesesAreSwapped", true, Bytes({40, 223, 225, 227, 201, 41}), {193, 73, 153, 149, 235, 194}},
    {"LatinLettersAreSpaces", true, "abc", {32, 32, 32}},
    {"CodePageLamAlef", true, Bytes({225, 199}), {176}},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ShapeTable, ::testing::ValuesIn(kWorkedExamples), CaseName);

const ShapeCase kBeyondTheExamples[] = {
    // Joining: only the preceding neighbour's class counts.
    {"AlefBehAlef", false, "hfh", {67, 70, 66}},
    {"BehAlef", false, "fh", {67, 70}},
    {"ThreeBehs", false, "fff", {69, 71, 70}},
    {"RightJoiningAfterRightJoiningIsIsolated", false, "hh", {66, 66}},
    {"MarkBetweenLettersKeepsTheJoin", false, "fQf", {69, 182, 70}},
    {"TatweelJoinsBothSides", false, "fJf", {69, 180, 70}},
    // The case rule of the pre-pass.
    {"LamLamHehAnyCase", false, "GgI", {39}},
    {"LamLamHehBeforeAlef", false, "ggih", {67, 39}},
    // The case rule of the post-pass: 90 also matches 122 (zah) and 66 matches
    // 98 (reh); the matched letters stay what they were.
    {"TheBrotherPatternKeepsZah", false, "hQgHQ/E", {239, 122, 182, 172, 182, 66}},
    {"TheBrotherPatternKeepsReh", false, "vQgHQoE", {239, 90, 182, 172, 182, 98}},
    {"ShaddaKasratanTwice", false, "f~Sf~S", {203, 69, 203, 70}},
    // Codes the table does not list, and the bytes above 127.
    {"HighUnlistedByteIsSpace", false, Bytes({102, 200, 102}), {68, 32, 68}},
    {"LamLamHehCodeDirectly", false, Bytes({129}), {39}},
    {"Code141IsRightJoining", false, Bytes({102, 141, 102}), {68, 175, 70}},
    // Table codes 48 to 57 move up to 190 to 199.
    {"QuoteColonEquals", false, "\":=", {190, 191, 192}},
    {"AlefMaddaFinal", false, "fN", {197, 70}},
    {"CodePageDigits", true, "2026", {54, 50, 48, 50}},
    {"CodePageQuestionAndComma", true, Bytes({227, 191, 161}), {42, 44, 150}},
    {"CodePageCurlyBracketVanishes", true, Bytes({200, 125, 200}), {69, 70}},
    // Only lam before alef or alef with hamza above makes the ligature; a lam
    // before alef with madda keeps its own form.
    {"CodePageLamBeforeAlefMadda", true, Bytes({225, 194}), {197, 148}},
};
INSTANTIATE_TEST_SUITE_P(BeyondTheExamples, ShapeTable, ::testing::ValuesIn(kBeyondTheExamples), CaseName);

TEST(ShapeArabic, LongTextKeepsTheRulesWithoutCutting) {
  const std::string text(1200, 'f');
  const std::string codes = ShapeArabic(text);
  ASSERT_EQ(codes.size(), text.size());
  EXPECT_EQ(static_cast<unsigned char>(codes.front()), 69);  // the last beh, final
  EXPECT_EQ(static_cast<unsigned char>(codes[600]), 71);
  EXPECT_EQ(static_cast<unsigned char>(codes.back()), 70);  // the first beh, initial
}

// Long runs of marks are written many at a time: every run length, and a
// letter or another mark anywhere among them, shapes as a single fatha does.
TEST(ShapeArabic, RunsOfMarksOfAnyLengthShapeAsOneMark) {
  const auto expand = [](const std::string& s, char one, std::size_t count) {
    std::string out;
    for (char c : s) out += c == one ? std::string(count, one) : std::string(1, c);
    return out;
  };
  const char kFatha = static_cast<char>(182);
  for (const std::string pattern : {"hQf", "QhQfQh", "fQAQf", "QQ", "fQ.Qf", "fQCQf"}) {
    const std::string once = ShapeArabic(pattern);
    for (std::size_t run : {1u, 2u, 63u, 64u, 65u, 127u, 128u, 200u}) {
      SCOPED_TRACE(pattern + " with runs of " + std::to_string(run));
      EXPECT_EQ(CodesOf(ShapeArabic(expand(pattern, 'Q', run))), CodesOf(expand(once, kFatha, run)));
    }
  }
}

TEST(ShapeArabic, EverySingleByteGivesOneCodeButKeyC) {
  for (int c = 0; c < 256; ++c) {
    const std::string byte(1, static_cast<char>(c));
    SCOPED_TRACE(c);
    EXPECT_EQ(ShapeArabic(byte).size(), c == 'C' ? 0u : 1u);
    EXPECT_EQ(ShapeArabicAnsi(byte).size(), c == 125 ? 0u : 1u);  // code-page "}" is key C
  }
}

}  // namespace
}  // namespace quenlory::velmor
