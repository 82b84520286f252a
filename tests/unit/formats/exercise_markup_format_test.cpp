// The exercise markup: a written exercise reads back as its record, the
// demo's built pages hold the markup their record writes, and what the
// board would read otherwise than written or cut is a fault.
#include "velmor/formats/exercise_markup.h"

#include <gtest/gtest.h>

#include "tests/unit/formats/demo_cd.h"
#include "velmor/formats/page_cipher.h"

namespace quenlory::testing {
namespace {

using formats::ExerciseRecord;

// Question i gets the key n + 1 - i, so the pairs run crosswise: for n = 3 the keys are 3, 2, 1. A
// reader that took an item's own number for its key would be caught at items 1 and 3. From n = 10
// on, the written form no longer reads back, which the fault test below uses.
ExerciseRecord Matching(std::size_t n) {
  ExerciseRecord e{.kind = formats::kMatching, .start = "Join them", .items = {}, .answers = {}};
  for (std::size_t i = 1; i <= n; ++i) {
    e.items.push_back({"question " + std::to_string(i), std::to_string(n + 1 - i)});
    e.answers.push_back("answer " + std::to_string(i));
  }
  return e;
}

TEST(ExerciseMarkupFormatTest, AWrittenExerciseReadsBackAsItsRecord) {
  // The three kinds and the smallest ordering, of one item. Only matching fills `answers`; the
  // other kinds must come back with that list empty.
  const ExerciseRecord cases[] = {
      Matching(3),
      {.kind = formats::kTrueFalse, .start = "True?", .items = {{"yes", "1"}, {"no", "0"}}, .answers = {}},
      {.kind = formats::kOrdering, .start = "Order", .items = {{"b", "2"}, {"a", "1"}, {"c", "3"}}, .answers = {}},
      {.kind = formats::kOrdering, .start = "One", .items = {{"only", "1"}}, .answers = {}},
  };
  for (const ExerciseRecord& c : cases) {
    // The markup is set inside a page because ReadExercise takes a whole document and has to find
    // the anchors among other tags.
    const std::string page = "<html><body>\n" + formats::WriteExerciseMarkup(c) + "\n</body></html>";
    const formats::Parsed<ExerciseRecord> read = formats::ReadExercise(page);
    ASSERT_TRUE(read) << formats::Describe(read.fault());
    EXPECT_EQ(*read, c) << page;
  }
}

// The anchors the board reads, as a page author writes them by hand.
TEST(ExerciseMarkupFormatTest, AHandWrittenMatchingExercise) {
  // The href "_j_2" declares a matching exercise of 2 items. In "j_q1_2" the 1 is the item and the
  // 2 its key. "J_Q2_1" shows that letter case does not matter, and the "&nbsp;" after a2 must not
  // reach the answer.
  const std::string page =
      "<html><body>\n<a href=\"_j_2\">join</a>\n<a ily=\"j_q1_2\">q1</a> <a ily=\"J_Q2_1\">q2</a>\n"
      "<a ily=\"j_a1\">a1</a><a ily=\"j_a2\">a2&nbsp;</a></body></html>";
  const formats::Parsed<ExerciseRecord> read = formats::ReadExercise(page);
  ASSERT_TRUE(read) << formats::Describe(read.fault());
  const ExerciseRecord expected{
      .kind = formats::kMatching, .start = "join", .items = {{"q1", "2"}, {"q2", "1"}}, .answers = {"a1", "a2"}};
  EXPECT_EQ(*read, expected);
  // A page with only an ordinary link is no fault: it reads as a record of kind kNoExercise, which
  // the demo test below relies on to pass over such pages.
  EXPECT_EQ(formats::ReadExercise("<html><a href=\"x.htm\">x</a></html>")->kind, formats::kNoExercise);
}

TEST(ExerciseMarkupFormatTest, TheDemoPagesHoldTheMarkupTheirRecordWrites) {
  // Only the first character of KeyFiller goes into the key. DemoSetting gives an empty string for
  // a missing key, and substr(0, 1) of that is empty rather than an exception.
  const formats::CipherKey key = formats::MakeCipherKey(DemoSetting("PagePassPhrase"), DemoSetting("DefaultPassPhrase"),
                                                        DemoSetting("KeyFiller").substr(0, 1));
  bool any = false;
  // No extension is filtered here, so each regular file in M1 has to decipher as a page.
  for (const std::filesystem::path& file : DemoFiles("M1")) {
    const formats::Parsed<std::string> page = formats::ReadPage(FileBytes(file), key, file.string());
    ASSERT_TRUE(page) << formats::Describe(page.fault());
    const formats::Parsed<ExerciseRecord> read = formats::ReadExercise(*page, file.string());
    ASSERT_TRUE(read) << formats::Describe(read.fault());
    if (read->kind == formats::kNoExercise) continue;
    any = true;
    const std::string markup = formats::WriteExerciseMarkup(*read);
    // Pages built from a short form hold the written markup itself; a page
    // written by hand reads the same through it.
    if (page->find(markup) == std::string::npos) {
      // The markup is read on its own, without a page around it. What is compared is the record
      // and not the text, since a page may space or order its anchors differently and still mean
      // the same exercise.
      const formats::Parsed<ExerciseRecord> again = formats::ReadExercise(markup);
      ASSERT_TRUE(again) << file;
      EXPECT_EQ(*again, *read) << file;
    }
  }
  // Without this, a folder with no exercise page would pass with nothing compared.
  EXPECT_TRUE(any);
}

TEST(ExerciseMarkupFormatTest, WhatTheBoardWouldCutOrReadOtherwiseIsAFault) {
  const auto page = [](const ExerciseRecord& e, const std::string& after = "") {
    return "<html><body>\n\n" + formats::WriteExerciseMarkup(e) + after + "</body></html>";
  };
  std::string anchors;
  // Matching(2) has 5 anchors of its own: one that declares it, two questions and two answers.
  // With these 300 the page has the 305 named in the fault.
  for (std::size_t i = 0; i < formats::kMaxExerciseLinks; ++i) anchors += "<a name=\"n\">x</a>";
  ExerciseRecord noAnswer = Matching(2);
  noAnswer.answers.pop_back();
  ExerciseRecord badKey = Matching(2);
  // The keys of two items run from 1 to 2, so 3 is the first value past the count.
  badKey.items[0].key = "3";
  const struct {
    const char* what;
    std::string page;
    const char* why;  // empty: no fault
  } cases[] = {
      {"a whole exercise", page(Matching(2)), ""},
      {"anchors the board never reads", page(Matching(2), anchors),
       "the page has 305 anchors; the board reads the first 300"},
      {"a count of 0", "<a href=\"_j_0\">x</a>", "the item count is not a whole number from 1 to 30"},
      {"a count above the tables", "<a href=\"_m_31\">x</a>", "the item count is not a whole number from 1 to 30"},
      {"a matching item without its answer", page(noAnswer), "item 2 has no answer anchor ily=\"j_a2\""},
      {"a key past the count", page(badKey), "item 1 has the key '3', not a whole number from 1 to 2"},
      {"an item past the count", "<a href=\"_c_1\">x</a><a ily=\"j_q1_1\">a</a><a ily=\"j_q2_1\">b</a>",
       "declares 1 items but has an item 2"},
      {"nine items", page(Matching(9)), ""},
      // The board reads a key from the sixth character on: "j_q10_1" has the key "_1".
      {"ten items", page(Matching(10)), "item 10 has the key '_1', not a whole number from 1 to 10"},
  };
  for (const auto& c : cases) {
    const std::vector<formats::FormatFault> faults = formats::ExerciseFaults(c.page, "pages/p.htm");
    // An empty `why` marks a page that must have no fault. The loop has to move on here, because
    // front() below needs a non-empty list. The failure text calls front() too, but it is built
    // only when the expectation fails.
    if (*c.why == '\0') {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << formats::Describe(faults.front());
      continue;
    }
    ASSERT_FALSE(faults.empty()) << c.what;
    // Only the first fault is pinned; a page may have more behind it.
    EXPECT_EQ(faults.front().why, c.why) << c.what;
    EXPECT_EQ(faults.front().file, "pages/p.htm");
    EXPECT_TRUE(faults.front().field.starts_with("exercise _")) << faults.front().field;
    // Reader and checker must agree: a page with a fault is refused by ReadExercise as well.
    EXPECT_FALSE(formats::ReadExercise(c.page));
  }
  // The fault's line is the declaring anchor's.
  EXPECT_EQ(formats::ExerciseFaults(page(noAnswer)).front().line, 3u);
}

}  // namespace
}  // namespace quenlory::testing
