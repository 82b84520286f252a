// A learner's clicks on the words of a lesson page, with the mouse on a
// screen of the test's own: the word's card with its Arabic headword, forms
// and picture, the word's sound, a sentence's translation popup that goes
// when the learner clicks elsewhere, and the Turkish edition's definitions.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/ini.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/lesson_walk.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

std::string Shaped(const std::string& utf8) { return velmor::ShapeArabicAnsi(common::Utf8ToCp1256(utf8)); }

std::string Canonical(const std::string& hostPath) {
  std::error_code ec;
  return std::filesystem::weakly_canonical(hostPath, ec).string();
}

class WordCardGuiTest : public LessonWalkTest {
 protected:
  std::string soundPlayed() {
    const std::optional<std::string> host = course.files().hostPath(lesson().mp1.fileName());
    return host ? Canonical(*host) : "";
  }
  std::string demoSound(const std::string& name) const {
    return Canonical(std::string(QUENLORY_DEMO_CD) + "/Sounds/" + name + ".wav");
  }
};

TEST_F(WordCardGuiTest, AClickedWordShowsItsCardAndSpeaksASentenceShowsItsTranslation) {
  ASSERT_TRUE(std::getenv("DISPLAY")) << "the mouse needs an X screen";
  program = course.start();
  ASSERT_TRUE(program->Form4->startupCompleted());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window)));
  openLessonPage2("le2");

  // The brother: headword, type, dual, plural and feminine, picture, sound.
  clickWord("akh");
  ASSERT_TRUE(WaitUntil([&] { return lesson().Label2.caption.get() == Shaped("أخ"); }));
  EXPECT_EQ(lesson().Label3.caption.get(), Shaped("اسم") + " ");
  EXPECT_EQ(lesson().Label4.caption.get(), Shaped("أخوان") + " ");
  EXPECT_EQ(lesson().Label5.caption.get(), Shaped("إخوة") + " ");
  EXPECT_EQ(lesson().Label11.caption.get(), Shaped("أخت") + " ");
  EXPECT_EQ(lesson().Label10.caption.get(), velmor::ShapeArabic(" lckeih"));
  EXPECT_EQ(lesson().Label13.caption.get(), "Brother");
  EXPECT_EQ(lesson().Image1.picture.get(), "C:\\Quenlory\\Images\\akh.jpg");
  EXPECT_EQ(soundPlayed(), demoSound("akh"));
  Screenshot(lesson().window, "velmor_word_card");
  // The picture and the headword are drawn: more than the white behind them.
  EXPECT_TRUE(WaitUntil([&] { return PixelsUnlike(WidgetOf(lesson().Image1)->grab().toImage(), Qt::white) > 2000; }))
      << "the picture is not drawn";
  EXPECT_GT(PixelsUnlike(WidgetOf(lesson().Label2)->grab().toImage(), Qt::white), 100);
  EXPECT_FALSE(lesson().WB1.lastNavigation().ends_with("akh")) << "the browser did not follow the link";

  // Father and mother: the head's card and picture stay, the tail (the
  // pair as a sentence) speaks and shows its translation.
  clickWord("ab;s_ab_umm");
  ASSERT_TRUE(WaitUntil([&] { return program->Form5.loaded() && visible(program->Form5->window); }));
  EXPECT_EQ(program->Form5->Label1.caption.get(), "The father and the mother: the parents.");
  EXPECT_EQ(lesson().Label2.caption.get(), Shaped("أب"));
  EXPECT_EQ(lesson().Label13.caption.get(), "Father");
  EXPECT_EQ(lesson().Image1.picture.get(), "C:\\Quenlory\\Images\\ab.jpg");
  EXPECT_EQ(soundPlayed(), demoSound("ab_umm"));
  Screenshot(lesson().window, "velmor_word_card_pair");

  // A sentence of the question page: the popup over the page's lower left.
  nextPage(3);
  clickWord("l2_s1");
  ASSERT_TRUE(WaitUntil([&] { return program->Form5.loaded() && visible(program->Form5->window); }));
  EXPECT_EQ(program->Form5->Label1.caption.get(), "This is my father and this is my mother.");
  EXPECT_EQ(soundPlayed(), demoSound("l2_s1"));
  EXPECT_EQ(lesson().Label2.caption.get(), "") << "the new page emptied the card; the sentence leaves it";
  const QRect popup = WidgetOf(program->Form5->window)->frameGeometry();
  const QWidget* page = WidgetOf(lesson().WB1);
  const QRect pageOnScreen(page->mapToGlobal(QPoint(0, 0)), page->size());
  EXPECT_NEAR(popup.left(), pageOnScreen.left() + 30, 2);
  EXPECT_NEAR(popup.bottom() + 1, pageOnScreen.bottom() + 1 - 19, 2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form5->window), kWaitTimeoutMs));
  ASSERT_TRUE(WaitForPagesDrawn(lesson().window));
  SaveScreenshot(GuiRuntime().grabScreen().copy(0, 0, 800, 600), "velmor_sentence_popup");

  // A click anywhere else in the program closes it.
  clickControl(lesson().Label12);
  EXPECT_TRUE(WaitUntil([&] { return !program->Form5.loaded(); }, 5000)) << "the popup stays after a click elsewhere";
}

// The Turkish edition's definition from the media folder ("RealMode" true)
// and, in pack mode, out of the archives in "Data" into the temporary cache,
// which the exit removes whole, translation folder included.
class TurkishCard : public WordCardGuiTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TurkishCard, TheTurkishEditionChangesTheDefinitionAndTheExitLeavesNoCache) {
  const bool realMode = GetParam();
  common::WriteIni(course.files(), "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "RealMode",
                   realMode ? "true" : "false");
  program = course.start();
  ASSERT_EQ(state().RealMode, realMode);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window)));
  ASSERT_TRUE(ClickMovieButton(program->Form4->Flash1, "t"));
  ASSERT_TRUE(WaitUntil([&] { return state().LangFile == "Tur"; }, 5000));
  openLessonPage2("le2");
  clickWord("akh");
  ASSERT_TRUE(WaitUntil([&] { return lesson().Label2.caption.get() == Shaped("أخ"); }));
  EXPECT_EQ(lesson().Label13.caption.get(), "Erkek kardes");
  Screenshot(lesson().window, realMode ? "velmor_word_card_turkish" : "velmor_word_card_turkish_pack_mode");

  ASSERT_TRUE(ClickMovieButton(lesson().F1, "close"));
  ASSERT_TRUE(WaitUntil([&] { return !program->Form4.loaded(); }, 10000)) << "the exit did not run";
  EXPECT_FALSE(course.files().folderExists("C:\\~temp\\t~101\\Tur"));
  EXPECT_FALSE(course.files().folderExists("C:\\~temp"));
}

INSTANTIATE_TEST_SUITE_P(Modes, TurkishCard, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                           return std::string(mode.param ? "folder_mode" : "pack_mode");
                         });

// A page step: "left" the next page, "right" the previous one, and the page
// it reaches.
struct PageStep {
  const char* direction;
  int page;
};

// A word clicked on one page, then page steps to a page with the card: the
// new page's card shows nothing of that word, its picture included.
struct StaleWordCase {
  const char* name;
  const char* lesson;
  std::vector<PageStep> before;  // from the lesson's second page to the word's
  const char* word;
  const char* picture;
  std::vector<PageStep> after;  // to a page with the card
};
void PrintTo(const StaleWordCase& c, std::ostream* os) { *os << c.name; }

class StaleWordPicture : public WordCardGuiTest, public ::testing::WithParamInterface<StaleWordCase> {};

TEST_P(StaleWordPicture, TheNextCardPageShowsNoPictureOfTheWord) {
  ASSERT_TRUE(std::getenv("DISPLAY")) << "the mouse needs an X screen";
  const StaleWordCase& c = GetParam();
  program = course.start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window)));
  openSecondPage(c.lesson);
  for (const PageStep& step : c.before) stepPage(step.direction, step.page);
  clickWord(c.word);
  ASSERT_TRUE(WaitUntil([&] { return lesson().Image1.picture.get() == c.picture; })) << lesson().Image1.picture.get();

  for (const PageStep& step : c.after) stepPage(step.direction, step.page);
  ASSERT_TRUE(lesson().Image1.visible.get()) << "the page shows the card";
  Screenshot(lesson().window, std::string("velmor_card_after_") + c.name);
  EXPECT_EQ(lesson().Label2.caption.get(), "");
  EXPECT_EQ(lesson().Image1.picture.get(), "") << "the card keeps the last word's picture";
  // Nothing but the picture's frame and the back behind it: no drawing.
  const QImage shown = WidgetOf(lesson().Image1)->grab().toImage();
  EXPECT_LT(PixelsUnlike(shown, shown.pixelColor(shown.width() / 2, shown.height() / 2)), shown.width() * 4);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StaleWordPicture,
    ::testing::Values(
        StaleWordCase{"card_page", "le1", {}, "marhaban", "C:\\Quenlory\\Images\\marhaban.jpg", {{"left", 3}}},
        // The card hidden on the wide page between: its picture still goes.
        StaleWordCase{"across_a_wide_page",
                      "le3",
                      {{"right", 1}},
                      "qitta",
                      "C:\\Quenlory\\Images\\qitta.jpg",
                      {{"left", 2}, {"left", 3}}}),
    [](const ::testing::TestParamInfo<StaleWordCase>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace quenlory::testing
