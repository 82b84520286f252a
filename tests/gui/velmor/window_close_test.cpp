// Every window of the courseware closed from outside, with Alt+F4 under a
// window manager, does what its own close or return button does: the
// index goes back to the page, the lesson window and the title screen exit,
// the menu, the help and the popup go, and the program's exit still runs
// whole afterwards.
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/lesson_walk.h"
#include "tests/gui/velmor/window_manager.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_exit.h"

namespace quenlory::testing {
namespace {

class WindowCloseTest : public LessonWalkTest {
 protected:
  void SetUp() override { ASSERT_TRUE(std::getenv("DISPLAY")) << "needs an X screen of the test's own"; }

  void startTitle() {
    program = course.start();
    ASSERT_TRUE(program->Form4->startupCompleted());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window), kWaitTimeoutMs));
  }
  void closeWindow(const ui::Window& window) {
    QWidget* widget = WidgetOf(window);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(windowManager.closeWindow(*widget));
  }
  // The program's whole exit ran: its windows unloaded, the companion told.
  void expectExitRan() {
    EXPECT_TRUE(WaitUntil([&] { return !program->Form4.loaded(); }, 10000)) << "the exit did not run";
    EXPECT_FALSE(program->Form1.loaded());
    EXPECT_FALSE(program->Form3.loaded());
    EXPECT_EQ(course.flag("Nothing"), "True");
  }
  // Whether the lesson window takes the toolbar's commands again.
  // (A busy window answers with a message box that waits for a click.)
  void expectLessonWorks(int page) {
    ASSERT_TRUE(visible(lesson().window));
    ASSERT_TRUE(lesson().window.enabled.get());
    ASSERT_EQ(lesson().lblStatus.caption.get(), "") << "the lesson window stays busy";
    ASSERT_FALSE(state().Busy);
    nextPage(page + 1);
  }

  WindowManager windowManager;
};

TEST_F(WindowCloseTest, TheIndexClosedGoesBackToThePageAndTheExitStillRuns) {
  startTitle();
  openLessonPage2("le1");
  ASSERT_TRUE(ClickMovieButton(lesson().F1, "menu2"));
  velmor::Form3& index = program->Form3.get();
  ASSERT_TRUE(WaitUntil([&] { return visible(index.window); }));
  EXPECT_EQ(lesson().lblStatus.caption.get(), "Opening Index..");

  closeWindow(index.window);
  ASSERT_TRUE(WaitUntil([&] { return !visible(index.window); })) << "Alt+F4 left the index";
  Screenshot(lesson().window, "velmor_index_closed");
  expectLessonWorks(2);

  // What a logout's SIGTERM starts.
  velmor::BeginExit(*program);
  expectExitRan();
}

// A logout's exit that comes while a message box waits for the learner:
// the box's window, and the window whose handler opened the box, are
// unloaded only once the box is gone, and the exit runs whole.
TEST_F(WindowCloseTest, AnExitDuringAMessageBoxRunsWhole) {
  startTitle();
  openLessonPage2("le1");
  QTimer::singleShot(500, [this] { velmor::BeginExit(*program); });
  // The toolbar's answer while the window is busy: a message box.
  lesson().lblStatus.caption = "Opening Page..";
  QTimer::singleShot(3000, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  ASSERT_TRUE(ClickMovieButton(lesson().F1, "left"));
  expectExitRan();
}

TEST_F(WindowCloseTest, TheIndexClosedBeforeAnyLessonExits) {
  startTitle();
  ASSERT_TRUE(ClickMovieButton(program->Form4->Flash1, "open"));
  ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded && visible(program->Form3->window); }));
  closeWindow(program->Form3->window);
  expectExitRan();
}

TEST_F(WindowCloseTest, TheTitleScreenClosedExits) {
  startTitle();
  closeWindow(program->Form4->window);
  expectExitRan();
}

TEST_F(WindowCloseTest, TheLessonWindowClosedExits) {
  startTitle();
  openLessonPage2("le1");
  closeWindow(lesson().window);
  expectExitRan();
}

TEST_F(WindowCloseTest, TheMenuClosedGoesBackToThePage) {
  startTitle();
  openLessonPage2("le1");
  ASSERT_TRUE(ClickMovieButton(lesson().F1, "menu"));
  ASSERT_TRUE(WaitUntil([&] { return program->Form2.loaded() && visible(program->Form2->window); }));
  closeWindow(program->Form2->window);
  ASSERT_TRUE(WaitUntil([&] { return !visible(program->Form2->window); }));
  expectLessonWorks(2);
}

TEST_F(WindowCloseTest, ThePopupClosedGoesBackToThePage) {
  startTitle();
  openLessonPage2("le2");
  nextPage(3);
  clickWord("l2_s1");
  ASSERT_TRUE(WaitUntil([&] { return program->Form5.loaded() && visible(program->Form5->window); }));
  closeWindow(program->Form5->window);
  ASSERT_TRUE(WaitUntil([&] { return !program->Form5.loaded(); }));
  expectLessonWorks(3);
}

}  // namespace
}  // namespace quenlory::testing
