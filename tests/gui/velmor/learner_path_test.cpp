// A learner's way through the demo course on the real window layer: the
// title screen, the lesson index, a lesson paged through to its end,
// printing, the menu, back to the title and out, with what the courseware
// leaves behind.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/svg_movie_player.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

class LearnerPathTest : public ::testing::Test {
 protected:
  bool visible(const ui::Window& w) const {
    const QWidget* widget = WidgetOf(w);
    return widget && widget->isVisible();
  }
  bool exists(const std::string& relative) const { return std::filesystem::exists(course.hostPath(relative)); }
  velmor::ProgramState& state() { return program->state; }

  // Pages the toolbar on and waits for the page to be on show.
  void pageTo(const std::string& command, int expectedPage) {
    ASSERT_TRUE(ClickMovieButton(program->Form1->F1, command));
    ASSERT_TRUE(WaitUntil([&] { return state().CurrentPage == expectedPage; }));
    waitForPageShown();
  }
  void waitForPageShown() {
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(program->Form1->WB1).isEmpty(); }));
    // The deciphered page is deleted shortly after the browser has read it.
    EXPECT_TRUE(WaitUntil([&] { return !exists("M1/oop.htm"); }, 5000));
    EXPECT_TRUE(program->Form1->lblStatus.caption.get().empty());
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

TEST_F(LearnerPathTest, OpensALessonPagesThroughItPrintsAndLeaves) {
  program = course.start();
  velmor::Form4& title = program->Form4.get();
  ASSERT_TRUE(title.startupCompleted());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
  EXPECT_EQ(course.flag("Nothing"), "False");
  EXPECT_EQ(course.flag("Visible"), "False");
  EXPECT_TRUE(WaitUntil([&] { return course.companionRunning(); }, 10000)) << "Vesk was not started";
  // The title movie's entrance over, held on its last frame.
  EXPECT_TRUE(WaitUntil([&] { return WidgetAs<qt::SvgMoviePlayer>(title.Flash1)->holding(); }));
  Screenshot(title.window, "velmor_title");

  // The title movie's "open", carried out by its timer: the lesson index.
  ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
  ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded && visible(program->Form3->window); }));
  EXPECT_TRUE(WaitUntil([&] { return !visible(title.window); }));
  velmor::Form3& index = program->Form3.get();
  ASSERT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }));
  EXPECT_TRUE(WaitUntil([&] { return !exists("M1/oop.htm"); }, 5000));
  Screenshot(index.window, "velmor_index");

  // A lesson link opens the lesson's first page beside the word card.
  ASSERT_TRUE(ClickLink(index.WB1, "le1"));
  ASSERT_TRUE(WaitUntil([&] { return state().CurrentPage == 1 && visible(program->Form1->window); }));
  waitForPageShown();
  velmor::Form1& lesson = program->Form1.get();
  EXPECT_FALSE(visible(index.window));
  EXPECT_EQ(lesson.lblTitle.caption.get(), velmor::ShapeArabic("hg]vs hgH,g"));
  EXPECT_EQ(lesson.lblTitleEnglish.caption.get(), "Greetings and Introductions");
  const int pages = state().PageCount;
  ASSERT_GE(pages, 3);
  // The current page's button: red, or yellow in its blink.
  const ui::Colour current = lesson.lblLesson[1].backColor.get();
  EXPECT_TRUE(current == velmor::kStripCurrent || current == velmor::kStripBlink) << current;
  // The toolbar's buttons lie over everything else of the window.
  const std::optional<QPoint> next = MovieButtonInWindow(lesson.F1, "left");
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(WidgetOf(lesson.window)->childAt(*next), WidgetOf(lesson.F1));
  Screenshot(lesson.window, "velmor_page1");

  for (int page = 2; page <= pages; ++page) {
    SCOPED_TRACE(page);
    pageTo("left", page);
    EXPECT_TRUE(lesson.lblLesson[page].visible.get());
    const bool wide = state().PageKinds[static_cast<std::size_t>(page)] == 1;
    EXPECT_EQ(lesson.Label2.visible.get(), !wide);
    Screenshot(lesson.window, "velmor_page" + std::to_string(page));
  }
  pageTo("right", pages - 1);

  // Printing makes a self-printing copy of the page; the print goes to a PDF.
  ASSERT_TRUE(ClickMovieButton(lesson.F1, "print"));
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(course.pdfs() / "page-1.pdf"); }));
  EXPECT_TRUE(WaitUntil([&] { return !exists("M1/oop.htm"); }, 5000));
  const std::string text = course.pdfs() / "page-1.txt";
  ASSERT_EQ(std::system(("pdftotext '" + (course.pdfs() / "page-1.pdf") + "' '" + text + "'").c_str()), 0);
  EXPECT_FALSE(course.pdfs().read("page-1.txt").empty());

  // The menu window, and its movie's "close".
  ASSERT_TRUE(ClickMovieButton(lesson.F1, "menu"));
  ASSERT_TRUE(WaitUntil([&] { return program->Form2.loaded() && visible(program->Form2->window); }));
  Screenshot(program->Form2->window, "velmor_menu");
  ASSERT_TRUE(ClickMovieButton(program->Form2->Flash1, "close"));
  EXPECT_TRUE(WaitUntil([&] { return !visible(program->Form2->window); }));

  // Past the last page the index comes back, the lesson window disabled.
  pageTo("left", pages);
  ASSERT_TRUE(ClickMovieButton(lesson.F1, "left"));
  ASSERT_TRUE(WaitUntil([&] { return visible(index.window); }));
  EXPECT_EQ(state().CurrentPage, pages);
  EXPECT_FALSE(lesson.window.enabled.get());
  EXPECT_TRUE(index.Command1.visible.get());

  // The product name leads back to the title screen, whose movie exits.
  QTest::mouseClick(WidgetOf(index.Label1), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return visible(title.window) && !visible(index.window); }));
  ASSERT_TRUE(ClickMovieButton(title.Flash1, "close"));
  ASSERT_TRUE(WaitUntil([&] { return GuiRuntime().toolkit().endRequested(); }, 5000));
  EXPECT_FALSE(program->Form1.loaded());
  EXPECT_FALSE(program->Form3.loaded());
  EXPECT_FALSE(program->Form4.loaded());

  EXPECT_EQ(course.flag("Nothing"), "True");
  EXPECT_EQ(course.flag("Visible"), "False");
  for (const char* deciphered : {"M1/oop.htm", "M1/oop2.htm"}) EXPECT_FALSE(exists(deciphered)) << deciphered;
  EXPECT_TRUE(WaitUntil([&] { return !course.companionRunning(); }, 10000)) << "Vesk did not end";
}

}  // namespace
}  // namespace quenlory::testing
