// Every page of the demo course as the courseware shows it: the index page
// in the lesson index and each page of every lesson in the lesson window,
// at the width its browser gives it. No page may scroll sideways there.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

// Generous: beside other GUI tests a load may take long.
constexpr int kPageTimeoutMs = 45000;

// The page's content width against the width of its view (without a
// vertical scroll bar), once the deciphered page is complete; null while it
// is not.
constexpr char kWidths[] =
    "document.readyState == 'complete' && !document.quenloryOldPage && /oop\\.htm$/i.test(location.pathname)"
    " ? [document.documentElement.scrollWidth, document.documentElement.clientWidth] : null";

struct Widths {
  int content = 0;
  int view = 0;
};

// Waits for a page that was sent to the browser after `MarkOldPage` and
// measures it.
std::optional<Widths> MeasureNewPage(const ui::Browser& browser) {
  std::optional<Widths> widths;
  WaitUntil(
      [&] {
        const std::optional<QVariant> answer = RunScript(browser, kWidths);
        if (!answer || answer->toList().size() != 2) return false;
        widths = Widths{answer->toList()[0].toInt(), answer->toList()[1].toInt()};
        return true;
      },
      kPageTimeoutMs);
  return widths;
}

void MarkOldPage(const ui::Browser& browser) { RunScript(browser, "document.quenloryOldPage = true"); }

TEST(DemoPagesTest, NoPageScrollsSidewaysAtItsBrowsersWidth) {
  InstalledCourse course;
  std::unique_ptr<velmor::Program> program = course.start();
  velmor::Form4& title = program->Form4.get();
  ASSERT_TRUE(title.startupCompleted());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
  ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
  ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded; }, kPageTimeoutMs));
  velmor::Form3& index = program->Form3.get();

  const std::optional<Widths> indexWidths = MeasureNewPage(index.WB1);
  // The deciphered index page is deleted shortly after it loaded; a lesson
  // chosen before that would have its page deleted with it.
  ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
  ASSERT_TRUE(indexWidths.has_value());
  EXPECT_LE(indexWidths->content, indexWidths->view) << "Engindex.htm";
  ASSERT_TRUE(WaitForPagesDrawn(index.window));
  const QImage shownIndex = WidgetOf(index.window)->grab().toImage();
  SaveScreenshot(shownIndex, "velmor_demo_index");
  const std::optional<QVariant> links = RunScript(
      index.WB1, "Array.from(document.querySelectorAll('a[href]'), a => a.getAttribute('href')).join(' ')");
  ASSERT_TRUE(links.has_value());
  const QStringList lessons = links->toString().split(' ', Qt::SkipEmptyParts);
  ASSERT_FALSE(lessons.isEmpty());

  velmor::Form1& lesson = program->Form1.get();
  for (const QString& link : lessons) {
    SCOPED_TRACE(link.toStdString());
    // The last page's deciphered file goes 300 ms after it loaded, and a
    // lesson chosen before that would have its first page go with it.
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
    if (program->Form1.loaded()) MarkOldPage(lesson.WB1);
    ASSERT_TRUE(ClickLink(index.WB1, link));
    ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 1; }, kPageTimeoutMs));
    for (int page = 1; page <= program->state.PageCount; ++page) {
      const std::string path = program->state.PagePaths[static_cast<std::size_t>(page)];
      SCOPED_TRACE(path);
      if (page > 1) {
        ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
        MarkOldPage(lesson.WB1);
        program->state.CurrentPage = page;
        velmor::OpenCurrentPage(*program);
      }
      const std::optional<Widths> widths = MeasureNewPage(lesson.WB1);
      ASSERT_TRUE(widths.has_value());
      EXPECT_GT(widths->view, 0);
      EXPECT_LE(widths->content, widths->view) << "the page scrolls sideways";
    }
    // Back to the index for the next lesson.
    program->state.CurrentPage = program->state.PageCount + 1;
    velmor::OpenCurrentPage(*program);
    ASSERT_TRUE(WaitUntil([&] { return WidgetOf(index.window)->isVisible(); }, kPageTimeoutMs));
  }
}

}  // namespace
}  // namespace quenlory::testing
