// A learner's walk through the installed demo course on the real window
// layer: from the title screen to a lesson page, page steps, and real mouse
// clicks (xdotool) on the page's links and on controls.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {

// A left click of the mouse at a point of the screen, as the learner makes it.
inline bool MouseClick(QPoint onScreen) {
  const std::string command = "xdotool mousemove " + std::to_string(onScreen.x()) + " " + std::to_string(onScreen.y()) +
                              " click 1 >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

class LessonWalkTest : public ::testing::Test {
 protected:
  bool visible(const ui::Window& w) const {
    const QWidget* widget = WidgetOf(w);
    return widget && widget->isVisible();
  }
  velmor::ProgramState& state() { return program->state; }
  velmor::Form1& lesson() { return program->Form1.get(); }

  // From the title screen: the index, then the lesson's second page, the
  // first one with the word card.
  void openLessonPage2(const QString& lessonLink) {
    openSecondPage(lessonLink);
    ASSERT_TRUE(lesson().Label2.visible.get()) << "the page shows the word card";
  }
  void openSecondPage(const QString& lessonLink) {
    velmor::Form4& title = program->Form4.get();
    ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded && visible(program->Form3->window); }));
    velmor::Form3& index = program->Form3.get();
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }));
    ASSERT_TRUE(ClickLink(index.WB1, lessonLink));
    ASSERT_TRUE(WaitUntil([&] { return state().CurrentPage == 1 && visible(lesson().window); }));
    waitForPage("");
    nextPage(2);
  }
  // Until a page other than the one titled `before` is on show.
  void waitForPage(const QString& before) {
    ASSERT_TRUE(WaitUntil([&] {
      const QString title = PageTitle(lesson().WB1);
      return !title.isEmpty() && title != before;
    }));
    ASSERT_TRUE(WaitUntil([&] { return lesson().lblStatus.caption.get().empty(); }));
  }
  void nextPage(int expected) { stepPage("left", expected); }
  // "left" is the next page, "right" the previous one.
  void stepPage(const std::string& direction, int expected) {
    const QString before = PageTitle(lesson().WB1);
    ASSERT_TRUE(ClickMovieButton(lesson().F1, direction));
    ASSERT_TRUE(WaitUntil([&] { return state().CurrentPage == expected; }));
    waitForPage(before);
  }
  // The mouse on the link where the page shows it.
  void clickWord(const QString& href) {
    auto* view = WidgetAs<QWebEngineView>(lesson().WB1);
    ASSERT_NE(view, nullptr);
    const std::optional<QPoint> point = LinkPoint(lesson().WB1, href);
    ASSERT_TRUE(point.has_value()) << "no link " << href.toStdString();
    ASSERT_TRUE(MouseClick(view->mapToGlobal(*point)));
  }
  void clickControl(const ui::Control& control) {
    QWidget* widget = WidgetOf(control);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(MouseClick(widget->mapToGlobal(widget->rect().center())));
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

}  // namespace quenlory::testing
