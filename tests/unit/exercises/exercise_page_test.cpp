// Reading an exercise out of a page: the anchors, their targets, keys and
// texts, and the kind, count and items derived from them.
#include <string>

#include <gtest/gtest.h>

#include "velmor/exercises/exercise_page.h"

namespace quenlory::testing {
namespace {

using formats::ExerciseTables;

// Puts the two reading steps in the order they need: ReadExerciseItems works from t.Links, so the
// anchors must be stored before it runs. The returned tables then hold the anchors as well as the
// kind, count and items derived from them.
ExerciseTables Parse(const std::string& page) {
  ExerciseTables t;
  t.Links = formats::ReadPageLinks(page);
  formats::ReadExerciseItems(t);
  return t;
}

// A "-" in the three expected fields is what the readers return when the anchor has no quoted
// href, no ily value or no text left. It differs from an empty string: href="" is a target that is
// present and empty, so EmptyHref expects "" there.
struct MarkupCase {
  const char* name;
  std::string markup;
  std::string target;
  std::string key;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// MarkupCase. With it a failing case is reported by its name and not as a dump of the struct.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class LinkFieldsTest : public ::testing::TestWithParam<MarkupCase> {};

// The three readers take the same markup independently, so a case can show one part missing while
// the others are still read. NoHref, for instance, gives "-" as target but still "j_a1" and
// "answer".
TEST_P(LinkFieldsTest, ReadsTargetKeyAndText) {
  const MarkupCase& c = GetParam();
  EXPECT_EQ(formats::ReadLinkTarget(c.markup), c.target);
  EXPECT_EQ(formats::ReadLinkKey(c.markup), c.key);
  EXPECT_EQ(formats::ReadLinkText(c.markup), c.text);
}

// Blank runs are not simply cut to one: 7 blanks come out as one, but 43 come out as two, so a
// plain collapse would fail LongRunsKeepTwo. In the last case the "<" after x is taken for a tag
// that runs to the ">" of "</a>"; that swallows " y", and the blank left after x is trimmed, which
// leaves "x".
INSTANTIATE_TEST_SUITE_P(
    Markup, LinkFieldsTest,
    ::testing::Values(MarkupCase{"Plain", R"(<a href="_j_3">go</a>)", "_j_3", "-", "go"},
                      MarkupCase{"HrefInAnyCase", R"(<a HREF="x.htm" ily="j_q1_2">q</a>)", "x.htm", "j_q1_2", "q"},
                      MarkupCase{"NoHref", R"(<a ily="j_a1">answer</a>)", "-", "j_a1", "answer"},
                      MarkupCase{"HrefWithoutQuote", "<a href=x>t</a>", "-", "-", "t"},
                      MarkupCase{"EmptyHref", R"(<a href="">t</a>)", "", "-", "t"},
                      // The key is the value after the first "ily", wherever it stands in the opening tag.
                      MarkupCase{"IlyInsideAName", R"(<a data-family="J_Q1_2">t</a>)", "-", "J_Q1_2", "t"},
                      MarkupCase{"IlyOnlyAfterTheTag", R"(<a href="h">ily "x"</a>)", "h", "-", "ily \"x\""},
                      MarkupCase{"Blanks", "<a ily=\"k\">  two    words  </a>", "-", "k", "two words"},
                      MarkupCase{"BlankRunPassesInOrder", "<a>a" + std::string(7, ' ') + "b</a>", "-", "-", "a b"},
                      MarkupCase{"LongRunsKeepTwo", "<a>a" + std::string(43, ' ') + "b</a>", "-", "-", "a  b"},
                      MarkupCase{"InnerTags", R"(<a ily="k"><font color="red">red</font> <b>word</b></a>)", "-", "k",
                                 "red word"},
                      MarkupCase{"OnlyTags", R"(<a href="x"><img src="p.jpg"></a>)", "x", "-", "-"},
                      MarkupCase{"EntitiesStay", "<a>&amp;&nbsp;</a>", "-", "-", "&amp;&nbsp;"},
                      MarkupCase{"TabsAreNoBlanks", "<a>\tx\t</a>", "-", "-", "\tx\t"},
                      MarkupCase{"LessThanRunsToTheNextGreaterThan", "<a>x < y</a>", "-", "-", "x"}));

// Three anchors are written but two are expected, because the scan wants a blank straight after
// the "a". The upper-case "<A" and "</A>" pair counts like the lower-case one.
TEST(ReadPageLinks, FindsAnchorsInEitherCaseAndClosesThem) {
  const auto links =
      formats::ReadPageLinks("<A href=\"1\">one</A> <a\nhref=\"2\">hidden</a> <a href=\"3\">th\r\nree</a>");
  // An assertion that stops the test, since the lines below index links[1] and would read past the
  // end of a shorter result.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].Target, "1");
  // An "a" followed by a line break opens no anchor; its "</a>" closed nothing.
  EXPECT_EQ(links[1].Target, "3");
  // Markup spans the anchor from its opening to its closing tag. The CR LF pair is dropped from
  // the markup itself and not just from the text: "th\r\nree" is "three" in both fields.
  EXPECT_EQ(links[1].Markup, "<a href=\"3\">three</a>");
  EXPECT_EQ(links[1].Text, "three");
}

// Counterpart of the CR LF case above: the two characters go only as a pair, so a reader that
// stripped either one alone would fail here.
TEST(ReadPageLinks, LoneCrOrLfStaysInTheMarkup) {
  const auto links = formats::ReadPageLinks("<a href=\"x\">a\rb\nc</a>");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].Markup, "<a href=\"x\">a\rb\nc</a>");
}

// Anchors completed before the broken one are kept. The scan stops the same way whether the
// closing tag is missing, the opening tag has no ">", or the page ends right after "<a ".
TEST(ReadPageLinks, AnUnclosedAnchorEndsTheScan) {
  EXPECT_EQ(formats::ReadPageLinks("<a href=\"1\">one</a><a href=\"2\">two").size(), 1u);
  EXPECT_EQ(formats::ReadPageLinks("<a href=\"1\">one</a><a href=\"2\"").size(), 1u);
  EXPECT_TRUE(formats::ReadPageLinks("<a ").empty());
}

// The page has 320 anchors with targets "0" to "319". The first 300 are kept and the last 20
// dropped, so the final target is "299"; this also ties kMaxExerciseLinks to 300.
TEST(ReadPageLinks, KeepsThreeHundredAnchors) {
  std::string page;
  for (int i = 0; i < 320; ++i) page += "<a href=\"" + std::to_string(i) + "\">x</a>";
  const auto links = formats::ReadPageLinks(page);
  ASSERT_EQ(links.size(), formats::kMaxExerciseLinks);
  EXPECT_EQ(links.back().Target, "299");
}

// The count is signed because a declaration may carry a negative number, which the NegativeCount
// case expects back unchanged.
struct ExerciseCase {
  const char* name;
  std::string page;
  std::int32_t kind;
  std::int32_t count;
};

void PrintTo(const ExerciseCase& c, std::ostream* os) { *os << c.name; }

class DeclarationTest : public ::testing::TestWithParam<ExerciseCase> {};

// Goes through Parse, so the kind and count come from the anchors found in a whole page and not
// from a bare target string.
TEST_P(DeclarationTest, FirstDeclaringAnchorGivesKindAndCount) {
  const ExerciseTables t = Parse(GetParam().page);
  EXPECT_EQ(t.ExerciseKind, GetParam().kind);
  EXPECT_EQ(t.ItemCount, GetParam().count);
}

// The prefix must open the target, in either case, and the number after it is read as far as it
// goes: "_j_3.htm" gives 3 and "_j_" gives 0. 2.5 rounds to the even 2. Only the upper end is
// limited: 31 and 1e300 become 30, while -2 stays -2. A zero or negative count still sets the
// kind.
INSTANTIATE_TEST_SUITE_P(
    Pages, DeclarationTest,
    ::testing::Values(ExerciseCase{"Matching", R"(<a href="_j_5">x</a>)", formats::kMatching, 5},
                      ExerciseCase{"UpperCaseTrueFalseFirstWins",
                                   R"(<a href="w">w</a><a href="_M_4">x</a><a href="_j_2">y</a>)", formats::kTrueFalse,
                                   4},
                      ExerciseCase{"Ordering", R"(<a href="_c_3">x</a>)", formats::kOrdering, 3},
                      ExerciseCase{"ExtensionAfterTheCount", R"(<a href="_j_3.htm">x</a>)", formats::kMatching, 3},
                      ExerciseCase{"PrefixNotAtTheStart", R"(<a href="x_j_3">x</a>)", formats::kNoExercise, 0},
                      ExerciseCase{"PrefixAfterAFolder", R"(<a href="../_j_3">x</a>)", formats::kNoExercise, 0},
                      ExerciseCase{"CountZero", R"(<a href="_j_0">x</a>)", formats::kMatching, 0},
                      ExerciseCase{"NoCount", R"(<a href="_j_">x</a>)", formats::kMatching, 0},
                      ExerciseCase{"NegativeCount", R"(<a href="_m_-2">x</a>)", formats::kTrueFalse, -2},
                      ExerciseCase{"HalfGoesToEven", R"(<a href="_c_2.5">x</a>)", formats::kOrdering, 2},
                      ExerciseCase{"CountAboveTheTables", R"(<a href="_j_31">x</a>)", formats::kMatching, 30},
                      ExerciseCase{"HugeCount", R"(<a href="_j_1e300">x</a>)", formats::kMatching, 30},
                      ExerciseCase{"NoAnchors", "<p>_j_3</p>", formats::kNoExercise, 0}));

// A question key holds the item and its answer: "j_q1_2" is question 1, whose answer is 2. So q1
// pairs with a2, q2 with a3 and q3 with a1. Items are numbered from 1, and index 0 is not used
// here.
TEST(ReadExerciseItems, WorkedMatchingExample) {
  const ExerciseTables t = Parse(
      R"(<a href="_j_3">join</a><a ily="j_q1_2">q1</a><a ily="j_q2_3">q2</a><a ily="j_q3_1">q3</a>)"
      R"(<a ily="j_a1">a1</a><a ily="j_a2">a2</a><a ily="j_a3">a3</a>)");
  // The declaring anchor is counted too: 1 declaration, 3 questions and 3 answers.
  EXPECT_EQ(t.Links.size(), 7u);
  for (int n = 1; n <= 3; ++n) {
    const auto i = static_cast<std::size_t>(n);
    EXPECT_EQ(t.Questions[i], "q" + std::to_string(n));
    EXPECT_EQ(t.Answers[i], "a" + std::to_string(n));
  }
  EXPECT_EQ(t.AnswerKeys[1], "2");
  EXPECT_EQ(t.AnswerKeys[2], "3");
  EXPECT_EQ(t.AnswerKeys[3], "1");
}

// Question keys are matched by their beginning and without regard to case, so "J_Q1_Ab" serves
// item 1. Answer keys need the whole key, which is why "j_a2x" does not fill item 2.
TEST(ReadExerciseItems, KeysAndTextsAsWritten) {
  const ExerciseTables t = Parse(R"(<a href="_j_3">x</a><a ily="J_Q1_Ab">&nbsp;</a><a ily="j_q2">q&NBSP;2</a>)"
                                 R"(<a ily="j_a1">first</a><a ily="J_A1">second</a><a ily="j_a2x">not 2</a>)");
  EXPECT_EQ(t.Questions[1], "");          // "&nbsp;" alone: an empty text
  EXPECT_EQ(t.AnswerKeys[1], "Ab");       // the key part keeps its case
  EXPECT_EQ(t.Questions[2], "q&NBSP;2");  // only the lower-case entity goes
  EXPECT_EQ(t.AnswerKeys[2], "");         // a key shorter than six characters
  EXPECT_EQ(t.Answers[1], "first");       // the first of two
  EXPECT_EQ(t.Answers[2], "");            // answer keys match exactly
  EXPECT_EQ(t.Questions[3], "");          // missing anchors leave the item empty
}

// Item 1 looks for a key starting with "j_q1", and "j_q12_5" does, so the earlier anchor wins and
// "one" is not used. The answer key is whatever follows the first five characters, with no regard
// to the digits in the item number: cutting "j_q12" from "j_q12_5" leaves "_5", for item 12 as
// well.
TEST(ReadExerciseItems, TheFirstJq1AnchorAlsoServesItemTwelveKeys) {
  std::string page = R"(<a href="_j_12">x</a><a ily="j_q12_5">twelve</a><a ily="j_q1_3">one</a>)";
  const ExerciseTables t = Parse(page);
  EXPECT_EQ(t.Questions[1], "twelve");
  EXPECT_EQ(t.AnswerKeys[1], "_5");
  EXPECT_EQ(t.Questions[12], "twelve");
  EXPECT_EQ(t.AnswerKeys[12], "_5");
}

// The page does hold an anchor with the key "j_a1", so the empty answer comes from the true/false
// kind and not from a missing anchor.
TEST(ReadExerciseItems, AnswersOnlyForMatching) {
  const ExerciseTables t = Parse(R"(<a href="_m_1">x</a><a ily="j_q1_1">s</a><a ily="j_a1">a</a>)");
  EXPECT_EQ(t.Questions[1], "s");
  EXPECT_EQ(t.Answers[1], "");
}

// The declared 40 is cut to 30, and item 30 is still filled, so the tables need a valid index 30
// with numbering from 1. The anchors run in rising order, which lets "j_q3_1" be found for item 3
// before "j_q30_1", whose key starts the same way.
TEST(ReadExerciseItems, ThirtyItemsAtMost) {
  std::string page = R"(<a href="_j_40">x</a>)";
  for (int n = 1; n <= 40; ++n) page += "<a ily=\"j_q" + std::to_string(n) + "_1\">q" + std::to_string(n) + "</a>";
  const ExerciseTables t = Parse(page);
  EXPECT_EQ(t.ItemCount, 30);
  EXPECT_EQ(t.Questions[30], "q30");
}

}  // namespace
}  // namespace quenlory::testing
