// The lesson window on a learner's screen, scaled to it as the programs run,
// under a window manager: resized by the learner or maximised, it shows its
// whole design (toolbar, page, page strip, card), never a part cut off, and
// centred between bars where the window is larger than the design.
#include <cstdlib>
#include <string>

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt/qt_display.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/lesson_walk.h"
#include "tests/gui/velmor/window_manager.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

class LessonWindowSizeTest : public LessonWalkTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::getenv("DISPLAY")) << "needs an X screen of the test's own";
    program = course.start();
    ASSERT_TRUE(program->Form4->startupCompleted());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window), kWaitTimeoutMs));
    openLessonPage2("le1");
  }

  qt::WindowWidget& window() { return *WidgetOf(lesson().window); }

  QRect design() {
    const QWidget& content = *window().content();
    return {content.mapTo(&window(), QPoint(0, 0)), content.size()};
  }
  // The whole design lies in the window, at its size, with even bars.
  void expectWholeDesign(const std::string& shot) {
    auto centred = [&] {
      const QSize spare = window().size() - design().size();
      return design().topLeft() == QPoint(spare.width() / 2, spare.height() / 2);
    };
    EXPECT_TRUE(WaitUntil(centred)) << "the design never took its place";
    ASSERT_TRUE(WaitForPagesDrawn(lesson().window));
    // The whole window, bars included.
    SaveScreenshot(window().grab().toImage(), shot);
    const QRect design = this->design();
    EXPECT_EQ(design.size(), qt::kVirtualScreenSize);
    EXPECT_TRUE(window().rect().contains(design))
        << "the design lies at " << design.x() << "," << design.y() << " in a window of " << window().width()
        << " x " << window().height();
    const QSize spare = window().size() - design.size();
    EXPECT_EQ(design.topLeft(), QPoint(spare.width() / 2, spare.height() / 2));
  }

  WindowManager windowManager;
};

TEST_F(LessonWindowSizeTest, ResizedByTheLearnerItKeepsItsWholeDesign) {
  // The programs' screen is scaled up to the real one (1280 x 1024).
  ASSERT_GT(window().devicePixelRatioF(), 1.0);
  const std::string resize = "xdotool windowsize " + std::to_string(window().winId()) + " 900 700 >/dev/null 2>&1";
  ASSERT_EQ(std::system(resize.c_str()), 0);
  // The window manager may keep the window at its least size, the design's,
  // and no event says so: whatever it does has arrived after this while.
  QTest::qWait(1000);
  expectWholeDesign("velmor_lesson_resized_900x700");
}

TEST_F(LessonWindowSizeTest, MaximisedItCentresItsDesign) {
  window().showMaximized();
  const QSize screen = window().screen()->geometry().size();
  EXPECT_TRUE(WaitUntil([&] { return window().size() == screen; }, 5000))
      << "the window is " << window().width() << " x " << window().height();
  expectWholeDesign("velmor_lesson_maximised");
}

}  // namespace
}  // namespace quenlory::testing
