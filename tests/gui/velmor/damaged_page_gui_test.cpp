// A damaged page of the installed demo course, on the real window layer: the
// lesson window and the lesson index show the English edition's words for
// it where random characters would be, and the learner pages on from it.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

// The demo's English edition says this (course/course.toml, damaged_page).
const QString kDamagedWords = "This page of the course is damaged and cannot be shown.";

// Bytes that decipher to no document: what a broken copy or a page of
// another course would hold.
void Damage(const std::string& path) {
  std::string garbage;
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>(i * 37);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << garbage;
}

class DamagedPageGuiTest : public ::testing::Test {
 protected:
  bool visible(const ui::Window& w) const {
    const QWidget* widget = WidgetOf(w);
    return widget && widget->isVisible();
  }
  bool tempPageGone() const { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }
  // The text of the page on show, once it is complete.
  static QString PageText(const ui::Browser& browser) {
    const std::optional<QVariant> text = RunScript(
        browser, "document.readyState == 'complete' && document.body ? document.body.innerText : ''");
    return text ? text->toString() : QString();
  }
  bool shows(const ui::Browser& browser, const QString& words) { return PageText(browser).contains(words); }

  void startOnTheIndex() {
    program = course.start();
    velmor::Form4& title = program->Form4.get();
    ASSERT_TRUE(title.startupCompleted());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window), kWaitTimeoutMs));
    ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded && visible(program->Form3->window); }));
    ASSERT_TRUE(WaitUntil([&] { return !PageText(program->Form3->WB1).isEmpty(); }));
    ASSERT_TRUE(WaitUntil([&] { return tempPageGone(); }, 5000));
  }
  // A toolbar command, then page `expected` on show with its page file read.
  void pageTo(const std::string& command, int expected) {
    ASSERT_TRUE(ClickMovieButton(program->Form1->F1, command));
    ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == expected; }));
    ASSERT_TRUE(WaitUntil([&] { return tempPageGone() && !PageText(program->Form1->WB1).isEmpty(); }));
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

TEST_F(DamagedPageGuiTest, ALessonPageSaysItIsDamagedAndTheLearnerPagesOn) {
  Damage(course.hostPath("M1/l1_n2.s"));  // lesson 1, page 2
  startOnTheIndex();
  ASSERT_TRUE(ClickLink(program->Form3->WB1, "le1"));
  ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 1 && visible(program->Form1->window); }));
  velmor::Form1& lesson = program->Form1.get();
  ASSERT_TRUE(WaitUntil([&] { return tempPageGone() && !PageText(lesson.WB1).isEmpty(); }));
  const QString firstPage = PageText(lesson.WB1);

  pageTo("left", 2);
  EXPECT_TRUE(WaitUntil([&] { return shows(lesson.WB1, kDamagedWords); })) << PageText(lesson.WB1).toStdString();
  EXPECT_TRUE(shows(lesson.WB1, "reinstall the course from its CD"));
  EXPECT_TRUE(shows(lesson.WB1, "l1_n2.s")) << "the page file is named";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message box";
  Screenshot(lesson.window, "velmor_damaged_page");

  // Next, back, and the page strip go on as from any page.
  pageTo("left", 3);
  EXPECT_FALSE(shows(lesson.WB1, kDamagedWords));
  pageTo("right", 2);
  EXPECT_TRUE(WaitUntil([&] { return shows(lesson.WB1, kDamagedWords); }));
  QTest::mouseClick(WidgetOf(lesson.lblLesson[1]), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 1; }));
  EXPECT_TRUE(WaitUntil([&] { return PageText(lesson.WB1) == firstPage; }));
  // And the index.
  ASSERT_TRUE(ClickMovieButton(lesson.F1, "menu2"));
  EXPECT_TRUE(WaitUntil([&] { return visible(program->Form3->window); }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DamagedPageGuiTest, TheIndexPageSaysItIsDamagedAndTheTitleStillWorks) {
  Damage(course.hostPath("M1/Engindex.s"));
  startOnTheIndex();
  velmor::Form3& index = program->Form3.get();
  EXPECT_TRUE(shows(index.WB1, kDamagedWords)) << PageText(index.WB1).toStdString();
  EXPECT_TRUE(shows(index.WB1, "Engindex.s"));
  Screenshot(index.window, "velmor_damaged_index");
  QTest::mouseClick(WidgetOf(index.Label1), Qt::LeftButton);
  EXPECT_TRUE(WaitUntil([&] { return visible(program->Form4->window) && !visible(index.window); }));
}

}  // namespace
}  // namespace quenlory::testing
