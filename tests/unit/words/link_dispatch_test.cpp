// fNameFactory: exercise links, pairs of words and single names, reached by
// a user's click on the page.
#include <string>
#include <vector>

#include "tests/unit/words/word_card_fixture.h"
#include "velmor/arabic/shaping.h"

namespace quenlory::testing {
namespace {

// Expected texts take the same two steps as a word file's bytes: UTF-8 to Windows-1256, then
// shaping. A label compared with the plain UTF-8 text would not match.
std::string Shaped(const std::string& utf8) { return velmor::ShapeArabicAnsi(common::Utf8ToCp1256(utf8)); }

// Twelve fields as in a word file, with the definition in field 10 and the kind code "0" in field
// 11. The definition repeats the headword, so a test can tell whose definition is on show.
std::vector<std::string> Noun(const std::string& headword) {
  return {headword, "اسم", "", "", "", "", "", "", "", "", "def " + headword, "0"};
}

TEST_F(WordCardTest, AClickOnAWordLinkIsCancelledAndLoadsTheWord) {
  writeWord("kitab", Noun("كتاب"));
  // With Navigating false, the navigation counts as the user's click and not as the program's own.
  program.state.Navigating = false;
  EXPECT_TRUE(fakes.toolkit.clickLink(lesson().WB1, "file:///C:/Quenlory/M1/kitab"));
  EXPECT_EQ(caption(lesson().Label9), "File : file:///C:/Quenlory/M1/kitab");
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));
  EXPECT_EQ(soundsOpened().back(), mediaSound("kitab"));
  EXPECT_FALSE(program.state.Navigating);
}

TEST_F(WordCardTest, ExerciseLinksOpenTheBoardInAnyCase) {
  // "_j_;a" holds a semicolon and still opens the board, so the exercise prefix is tested before a
  // pair is split.
  for (const char* name : {"_m_1", "_J_pairs", "_C_x", "_j_;a"}) {
    SCOPED_TRACE(name);
    const int before = program.ExerciseBoardOpenings;
    const std::size_t sounds = fakes.toolkit.soundCalls().size();
    click(name);
    EXPECT_EQ(program.ExerciseBoardOpenings, before + 1);
    EXPECT_EQ(fakes.toolkit.soundCalls().size(), sounds) << "no card is loaded";
  }
}

TEST_F(WordCardTest, AThreeCharacterPrefixAloneIsAWord) {
  writeWord("_m_", Noun("باب"));
  click("_m_");
  EXPECT_EQ(program.ExerciseBoardOpenings, 0);
  EXPECT_EQ(caption(lesson().Label2), Shaped("باب"));
}

TEST_F(WordCardTest, APairShowsTheHeadsPictureWithTheTailsCardAndSound) {
  writeWord("ab", Noun("أب"));
  writeWord("umm", Noun("أم"));
  // The blanks around both names have to be trimmed, as the files are called "ab" and "umm".
  click(" ab ; umm ");
  EXPECT_EQ(lesson().Image1.picture.get(), cachedPicture("ab"));
  EXPECT_EQ(caption(lesson().Label2), Shaped("أم"));
  // The definition is converted to the code page but not shaped, unlike the headword above.
  EXPECT_EQ(caption(lesson().Label13), common::Utf8ToCp1256("def أم"));
  // The head starts no sound; the tail's plays.
  EXPECT_EQ(soundsOpened(), (std::vector<std::string>{"", "", mediaSound("umm")}));
}

TEST_F(WordCardTest, OnlyTheFirstSemicolonOfAPairSplits) {
  writeWord("a", Noun("أب"));
  // The tail's own name holds a semicolon: "a;b;c" must give "a" and "b;c", not three names.
  writeWord("b;c", Noun("أم"));
  click("a;b;c");
  EXPECT_EQ(caption(lesson().Label2), Shaped("أم"));
  EXPECT_EQ(soundsOpened().back(), mediaSound("b;c"));
}

TEST_F(WordCardTest, APairWithASentenceTailShowsItsTranslationOverTheHeadsCard) {
  writeWord("ab", Noun("أب"));
  // A sentence file keeps its translation in field 4, here "Hello".
  writeMedia("Exp/hello", WordFile({"مرحبا", "marhaban", "", "", "Hello"}));
  click("ab;s_hello");
  EXPECT_EQ(caption(lesson().Label2), Shaped("أب"));
  ASSERT_TRUE(shown("Form5"));
  EXPECT_EQ(program.Form5->Label1.caption.get(), "Hello");
}

}  // namespace
}  // namespace quenlory::testing
