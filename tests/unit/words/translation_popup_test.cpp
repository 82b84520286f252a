// Sentences and Form5: the translation on a question page, the popup's size
// and place over the page, and its end when it loses the focus.
#include <string>

#include "tests/unit/words/word_card_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

// Windows are measured in twips and the controls on them in pixels, so a window's expected size or
// place is a pixel count times this factor.
constexpr int kTwips = ui::TWIPS_PER_PIXEL;

class TranslationPopupTest : public WordCardTest {
 protected:
  // The page file is set after the base has opened its page. Its "_q" makes each name imported
  // from here on a sentence. The fixed character size, 8 by 16 pixels, makes the popup's measures
  // predictable: 10 characters are 80 pixels wide.
  void SetUp() override {
    WordCardTest::SetUp();
    program.state.CurrentPageFile = "l1_q3.s";
    fakes.toolkit.setCharWidth(8);
    fakes.toolkit.setTextHeight(16);
  }
  velmor::Form5& popup() { return program.Form5.get(); }
};

TEST_F(TranslationPopupTest, ASentenceOnAQuestionPageShowsItsTranslation) {
  writeWord("kitab", {"كتاب", "اسم", "", "", "", "", "", "", "", "", "Book", "0"});
  // On a page without "_q" the same call loads "kitab" as a word, which gives the sentence below a
  // card and a picture that it must leave alone.
  program.state.CurrentPageFile = "l1_n2.s";
  import("kitab");  // the card on show before
  program.state.CurrentPageFile = "l1_q3.s";
  writeMedia("Exp/q1", WordFile({"السلام عليكم", "as-salamu alaykum", "", "", "Peace be upon you."}));
  writeMedia("Sounds/q1.wav", "wave");
  writeMedia("Images/q1.jpg", "jpeg");
  switchToTurkish();
  // This file, like the picture above, lies in the media folder only to be ignored. A copy in the
  // cache under C:\Quenlory would show that it had been fetched.
  writeMedia("Tur/q1", "q1\r\nSelam\r\n");
  import("q1");
  ASSERT_TRUE(shown("Form5"));
  EXPECT_FALSE(popup().window.modal());
  EXPECT_EQ(popup().Label1.caption.get(), "Peace be upon you.");
  EXPECT_EQ(soundsOpened().back(), mediaSound("q1"));
  EXPECT_EQ(caption(lesson().Label13), "Book") << "the card stays";
  EXPECT_EQ(lesson().Image1.picture.get(), cachedPicture("kitab"));
  EXPECT_FALSE(drive.exists("Quenlory/Tur/q1")) << "a sentence looks up no translation";
  EXPECT_FALSE(drive.exists("Quenlory/Images/q1.jpg")) << "nor its picture";
}

TEST_F(TranslationPopupTest, AWrongHeaderOrAMissingSecondLineShowsNoPopup) {
  // The header is compared with its letter case: "[Zuq]" is refused although its line holds a full
  // set of fields. The second file has the right header but no line after it.
  writeMedia("Exp/q1", "[Zuq]\r\na;b;c;d;Text\r\n");
  writeMedia("Exp/q2", "[ZuQ]\r\n");
  import("q1");
  import("q2");
  EXPECT_FALSE(program.Form5.loaded());
}

TEST_F(TranslationPopupTest, AOneLineTextGivesAPopupSixteenPixelsWider) {
  writeMedia("Exp/q1", WordFile({"a", "b", "c", "d", "Short text"}));  // 10 characters, 80 pixels
  import("q1");
  const ui::Browser& page = lesson().WB1;
  EXPECT_EQ(popup().Label1.width.get(), 80);
  EXPECT_EQ(popup().Label1.left.get(), 5);
  EXPECT_EQ(popup().Label1.top.get(), 5);
  // 80 pixels of text plus 16 give 96; the height is one line of 16 plus the same 16.
  EXPECT_EQ(popup().window.width.get(), 96 * kTwips);
  EXPECT_EQ(popup().window.height.get(), 32 * kTwips);
  EXPECT_EQ(popup().window.left.get(), (page.left + 30) * kTwips);
  // Its bottom edge 19 pixels above the page's.
  EXPECT_EQ(popup().window.top.get() + popup().window.height.get(), (page.top + page.height - 19) * kTwips);
}

TEST_F(TranslationPopupTest, ALongTextWrapsAt448PixelsAndGrowsDownwards) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "word ";  // 100 characters, 800 pixels on one line
  writeMedia("Exp/q1", WordFile({"a", "b", "c", "d", text}));
  import("q1");
  EXPECT_EQ(popup().Label1.width.get(), velmor::kPopupTextWidth);
  EXPECT_TRUE(popup().Label1.wordWrap.get());
  // Only a lower bound, as the number of lines depends on where the words break. The window's
  // height below is then checked against the label's actual height.
  EXPECT_GT(popup().Label1.height.get(), 16);
  EXPECT_EQ(popup().window.width.get(), 464 * kTwips);
  EXPECT_EQ(popup().window.height.get(), (popup().Label1.height.get() + 16) * kTwips);
  const ui::Browser& page = lesson().WB1;
  // The bottom edge is where a one-line text has it, so a taller popup begins higher up the page.
  EXPECT_EQ(popup().window.top.get() + popup().window.height.get(), (page.top + page.height - 19) * kTwips);
}

TEST_F(TranslationPopupTest, TheLinkLabelShowsTheDesignCaptionSizeAndPlace) {
  // No sentence has been imported, so the popup shows what its design gives it. These measures are
  // compared in twips directly, without kTwips.
  lesson().Label9_Click();
  ASSERT_TRUE(shown("Form5"));
  EXPECT_EQ(popup().Label1.caption.get(), "Translation :");
  EXPECT_EQ(popup().window.left.get(), 285);
  EXPECT_EQ(popup().window.top.get(), 1665);
  EXPECT_EQ(popup().window.width.get(), 7560);
  EXPECT_EQ(popup().window.height.get(), 810);
}

TEST_F(TranslationPopupTest, LosingTheFocusUnloadsThePopupAndItsCaption) {
  writeMedia("Exp/q1", WordFile({"a", "b", "c", "d", "Text"}));
  import("q1");
  ASSERT_TRUE(shown("Form5"));
  // Raising the event by hand takes the place of a real loss of focus.
  ui::Raise(popup().window.onDeactivate);
  EXPECT_FALSE(program.Form5.loaded());
  // The second popup must be a fresh one: had the form only been hidden, "Text" would still be its
  // caption.
  lesson().Label9_Click();
  EXPECT_EQ(popup().Label1.caption.get(), "Translation :");
}

}  // namespace
}  // namespace quenlory::testing
