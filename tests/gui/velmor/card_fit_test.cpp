// The word card as the screen shows it, for every kind code of the demo's
// words and in both editions: the English row captions beside the Arabic
// ones, and every caption and value whole, inside the card's frame and clear
// of the others.
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/label_ink.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

// Walks the running program to a lesson page that shows the word card, then loads a list of words
// into that one window and measures each card on its live widgets. The fixture owns the installed
// course and the program, and its helper must reach the card page before the labels are read. For
// each word the test compares the row captions, waits for the drawing, saves a screenshot and
// checks the ink of every visible, non-blank label. The whole run is repeated for each edition
// parameter.
struct CardWord {
  const char* name;
  std::vector<std::string> english;  // Label14(1) to (3)
};

// The words go through one window in this order, so "ab" must stay behind the verbs: its first row
// has to read "Dual" again after "udkhul" had "Past" there.
const std::vector<CardWord> kWords = {
    {"akh", {"Dual", "Plural", "Feminine"}},               // kind 0, a feminine form
    {"ukht", {"Dual", "Plural", "Masculine"}},             // kind 0, a masculine form
    {"kataba", {"Present", "Imperative", "Verbal noun"}},  // kind 1
    {"nama", {"Present", "Imperative", "Verbal noun"}},    // kind 1
    {"yaftahu", {"Past", "Imperative", "Verbal noun"}},    // kind 2
    {"udkhul", {"Past", "Present", "Verbal noun"}},        // kind 3
    {"ab", {"Dual", "Plural", "Feminine"}},                // a noun after the verbs
};

class CardFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  velmor::Form1& lesson() { return program->Form1.get(); }

  // The title screen's edition button (none for English), then lesson 2's
  // second page, the first with the card.
  void openCardPage(const char* edition) {
    program = course.start();
    velmor::Form4& title = program->Form4.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
    if (*edition) {
      ASSERT_TRUE(ClickMovieButton(title.Flash1, edition));
      // The language must have changed before "open" is clicked, or the course could go on in
      // English.
      ASSERT_TRUE(WaitUntil([&] { return program->state.LangFile != "Eng"; }, 5000));
    }
    ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded; }));
    velmor::Form3& index = program->Form3.get();
    // A link can be clicked only once its page has loaded; a title that is not empty shows that.
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }));
    ASSERT_TRUE(ClickLink(index.WB1, "le2"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(lesson().WB1).isEmpty(); }));
    ASSERT_TRUE(WaitUntil([&] { return lesson().lblStatus.caption.get().empty(); }));
    ASSERT_TRUE(ClickMovieButton(lesson().F1, "left"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 2; }));
    ASSERT_TRUE(WaitUntil([&] { return lesson().lblStatus.caption.get().empty(); }));
    ASSERT_TRUE(lesson().Label2.visible.get());
  }

  // The card's captions and values (the bordered headword aside).
  std::vector<const QLabel*> cardLabels() {
    velmor::Form1& f = lesson();
    std::vector<const QLabel*> labels;
    for (const ui::Label* l :
         {&f.Label1, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8, &f.Label10, &f.Label11,
          &f.Label12, &f.Label13, &f.Label14[0], &f.Label14[1], &f.Label14[2], &f.Label14[3]}) {
      // Hidden or blank labels are left out, as they have no ink to measure.
      const auto* label = qobject_cast<const QLabel*>(WidgetOf(*l));
      if (label && label->isVisible() && !label->text().trimmed().isEmpty()) labels.push_back(label);
    }
    return labels;
  }

  // Declared before the program, so destroyed after it: the program never outlives the course it
  // was started from.
  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

TEST_P(CardFitTest, EveryCaptionFollowsTheKindCodeAndFitsTheCard) {
  // An ASSERT in the helper returns only from the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(openCardPage(GetParam()));
  const QSize screen = QGuiApplication::primaryScreen()->size();
  // Edition and screen size keep the pictures of different runs apart: "t" on a 1280 by 720 screen
  // gives "_turkish_1280x720".
  const std::string suffix = std::string(*GetParam() ? "_turkish_" : "_english_") + std::to_string(screen.width()) +
                             "x" + std::to_string(screen.height());
  for (const CardWord& word : kWords) {
    SCOPED_TRACE(word.name);
    lesson().ImportFiles(word.name, true, false);
    // The same English captions are expected in the Turkish edition too. Row 0 is not compared
    // here, but its ink is measured below.
    for (int row = 1; row <= 3; ++row)
      EXPECT_EQ(lesson().Label14[row].caption.get(), word.english[static_cast<std::size_t>(row - 1)]) << row;
    ASSERT_TRUE(WaitForPagesDrawn(lesson().window));
    QWidget* window = WidgetOf(lesson().window);
    const QImage picture = window->grab().toImage();
    SaveScreenshot(picture.copy(0, 0, 800, 600), std::string("card_") + word.name + suffix);

    QWidget* frame = WidgetOf(lesson().img9);
    // In window coordinates, less one pixel on each side for the border: columns 10 to 109 become
    // 11 to 108.
    const QRect inside = QRect(frame->mapTo(window, QPoint(0, 0)), frame->size()).adjusted(1, 1, -1, -1);
    std::vector<std::pair<const QLabel*, QRect>> shown;
    for (const QLabel* label : cardLabels()) {
      const std::string name = label->objectName().toStdString();
      const QRect ink = InkOf(*label);
      const QRect drawn = InkDrawn(*label);
      // Two pixels of difference pass: heights of 15 and 17 are accepted, 14 and 17 are not.
      EXPECT_NEAR(ink.height(), drawn.height(), 2)
          << name << " cut at its top or bottom: " << ink.top() << ".." << ink.bottom() << " in "
          << label->geometry().top() << ".." << label->geometry().bottom();
      EXPECT_NEAR(ink.width(), drawn.width(), 4) << name << " cut at its side";
      EXPECT_TRUE(inside.contains(ink)) << name << " leaves the card";
      // Comparing only with the labels already measured tests each pair once.
      for (const auto& [other, otherInk] : shown)
        EXPECT_FALSE(ink.intersects(otherInk)) << name << " over " << other->objectName().toStdString();
      shown.emplace_back(label, ink);
    }
  }
}

// The parameter is also the command of the button to click, and empty means no click. Test names
// may not be empty, hence the generator.
INSTANTIATE_TEST_SUITE_P(Editions, CardFitTest, ::testing::Values("", "t"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return std::string(*p.param ? "Turkish" : "English");
                         });

}  // namespace
}  // namespace quenlory::testing
