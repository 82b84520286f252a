// What a learner sees of the demo course, checked on the pixels of the real
// windows: the title screen's picture, heading, captions and chosen
// language; the index's buttons; the lesson window's titles, card heading
// and page with nothing showing through it; the Key; help that opens.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "platform/qt/svg_movie_player.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "velmor/session/product_captions.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

constexpr int kPageTimeoutMs = 45000;

bool Near(QColor a, QColor b, int tolerance = 60) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

int Count(const QImage& image, QRect area, const std::function<bool(QColor)>& wanted) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  area &= rgb.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (wanted(rgb.pixelColor(x, y))) ++n;
  return n;
}

// Columns of `area` holding a pixel near `colour`: first and last; nullopt for none.
std::optional<std::pair<int, int>> InkColumns(const QImage& image, QRect area, QColor colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  area &= rgb.rect();
  std::optional<std::pair<int, int>> span;
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (Near(rgb.pixelColor(x, y), colour, 40)) {
        span = span ? std::pair{span->first, x} : std::pair{x, x};
        break;
      }
  return span;
}

// A control's rectangle in its window's widget.
QRect RectOf(const ui::Control& control) {
  QWidget* w = WidgetOf(control);
  if (!w) return {};
  return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QImage Grab(const ui::Window& window) { return WidgetOf(window)->grab(QRect(0, 0, 800, 600)).toImage(); }

// A rectangle of a movie's drawing, in its window's widget.
QRect DrawingInWindow(const ui::Movie& movie, QRectF drawing) {
  auto* player = WidgetAs<qt::SvgMoviePlayer>(movie);
  const QRectF area = player->drawingArea();
  const QPointF a = player->toDrawing(area.topLeft());
  const QPointF b = player->toDrawing(area.bottomRight());
  const double sx = area.width() / (b.x() - a.x());
  const double sy = area.height() / (b.y() - a.y());
  const QRectF inPlayer(area.left() + (drawing.left() - a.x()) * sx, area.top() + (drawing.top() - a.y()) * sy,
                        drawing.width() * sx, drawing.height() * sy);
  return QRect(player->mapTo(player->window(), inPlayer.topLeft().toPoint()), inPlayer.size().toSize());
}

const QColor kFrame(0x6C, 0x63, 0x7C);         // the windows' plum, 0x007C636C
const QColor kWine(0x4B, 0x16, 0x2B);          // the movies' Arabic headings
const QColor kChosenEdge(0x0F, 0x5E, 0x3D);    // the mark of a chosen button
const QColor kEnglishTitle(0x0F, 0x5E, 0x3D);  // lblTitleEnglish, 0x003D5E0F
const QColor kArabicTitle(0x2B, 0x16, 0x4B);   // lblTitle, 0x004B162B

bool IsGold(QColor c) { return Near(c, QColor(0xE8, 0xC1, 0x5A), 50); }

class CourseLookTest : public ::testing::Test {
 protected:
  velmor::ProgramState& state() { return program->state; }
  void start() {
    program = course.start();
    ASSERT_TRUE(program->Form4->startupCompleted());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window)));
  }
  void openIndex() {
    ASSERT_TRUE(ClickMovieButton(program->Form4->Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return state().IndexWindowLoaded && WidgetOf(program->Form3->window)->isVisible(); },
                          kPageTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(program->Form3->WB1).isEmpty(); }, kPageTimeoutMs));
    // The deciphered index page is deleted shortly after it loaded; a lesson
    // chosen before that would have its page deleted with it.
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
  }
  // Opens a lesson from the index and waits for its first page.
  void openLesson(const QString& link) {
    // A deciphered page goes 300 ms after it loaded: a lesson chosen before
    // that would have its first page go with it.
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
    markOldPage();
    ASSERT_TRUE(ClickLink(program->Form3->WB1, link));
    ASSERT_TRUE(WaitUntil([&] { return state().CurrentPage == 1; }, kPageTimeoutMs));
    waitForNewPage();
  }
  void showPage(int page) {
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
    markOldPage();
    state().CurrentPage = page;
    velmor::OpenCurrentPage(*program);
    waitForNewPage();
  }
  void backToIndex() {
    state().CurrentPage = state().PageCount + 1;
    velmor::OpenCurrentPage(*program);
    ASSERT_TRUE(WaitUntil([&] { return WidgetOf(program->Form3->window)->isVisible(); }, kPageTimeoutMs));
  }
  void markOldPage() { RunScript(program->Form1->WB1, "document.quenloryOldPage = true"); }
  void waitForNewPage() {
    ASSERT_TRUE(WaitUntil(
        [&] {
          const auto ready = RunScript(program->Form1->WB1,
                                       "document.readyState == 'complete' && !document.quenloryOldPage && "
                                       "/oop\\.htm$/i.test(location.pathname)");
          return ready && ready->toBool();
        },
        kPageTimeoutMs));
    ASSERT_TRUE(WaitForPagesDrawn(program->Form1->window));
  }
  std::vector<QString> lessonLinks() {
    const auto links = RunScript(
        program->Form3->WB1, "Array.from(document.querySelectorAll('a[href]'), a => a.getAttribute('href')).join(' ')");
    std::vector<QString> out;
    if (links)
      for (const QString& l : links->toString().split(' ', Qt::SkipEmptyParts)) out.push_back(l);
    return out;
  }

  // The two lesson titles' texts do not meet: the one in the chosen
  // language ends left of the Arabic one, with a gap.
  void expectTitlesApart(const QImage& shot) {
    const velmor::Form1& lesson = program->Form1.get();
    const QRect band = RectOf(lesson.lblTitleEnglish).united(RectOf(lesson.lblTitle));
    const auto english = InkColumns(shot, band, kEnglishTitle);
    const auto arabic = InkColumns(shot, band, kArabicTitle);
    ASSERT_TRUE(english && arabic) << "a title is not drawn";
    EXPECT_LT(english->second + 4, arabic->first) << lesson.lblTitleEnglish.caption.get();
  }

  // Whatever lies under the page browser does not show through it: the
  // browser's part of the window looks the same with every label beneath
  // it hidden.
  void expectNothingThroughThePage() {
    velmor::Form1& lesson = program->Form1.get();
    const QRect page = RectOf(lesson.WB1);
    std::vector<ui::Label*> beneath;
    for (const auto& control : lesson.window.controls())
      if (auto* label = dynamic_cast<ui::Label*>(control.get());
          label && label->visible.get() && RectOf(*label).intersects(page))
        beneath.push_back(label);
    const QImage with = Grab(lesson.window).copy(page);
    for (ui::Label* label : beneath) label->visible = false;
    ASSERT_TRUE(WaitUntil([&] {
      return std::none_of(beneath.begin(), beneath.end(), [](ui::Label* l) { return WidgetOf(*l)->isVisible(); });
    }));
    const QImage without = Grab(lesson.window).copy(page);
    for (ui::Label* label : beneath) label->visible = true;
    EXPECT_EQ(with, without) << beneath.size() << " labels beneath the page show through it";
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

TEST_F(CourseLookTest, TheTitleScreenShowsItsPictureHeadingAndChosenLanguage) {
  start();
  velmor::Form4& title = program->Form4.get();
  auto* player = WidgetAs<qt::SvgMoviePlayer>(title.Flash1);
  ASSERT_TRUE(WaitUntil([&] { return player->holding(); }));
  const QImage shot = Grab(title.window);
  SaveScreenshot(shot, "look_title");

  // The picture, named from the program folder that the load found.
  EXPECT_GT(Count(shot, RectOf(title.Image1), IsGold), 300) << "no title picture";
  // The welcome line at its final place: under the panel's inner border
  // (drawing y 12), none of it above.
  auto wine = [](QColor c) { return Near(c, kWine, 50); };
  EXPECT_EQ(Count(shot, DrawingInWindow(title.Flash1, QRectF(200, 0, 225, 11)), wine), 0);
  EXPECT_GT(Count(shot, DrawingInWindow(title.Flash1, QRectF(200, 14, 225, 26)), wine), 80);
  // The rights notice wholly inside the frame, and drawn.
  const QRect frame = RectOf(title.Frame1);
  const QRect notice = RectOf(title.Label2);
  EXPECT_TRUE(frame.contains(notice)) << notice.right() << " past " << frame.right();
  EXPECT_GT(Count(shot, notice, [](QColor c) { return Near(c, QColor(0xD2, 0xEC, 0xD7), 80); }), 30);
  EXPECT_EQ(title.Label6.caption.get(), velmor::kProductNameLatin);
  // The ornament movie lies over the start of the institute's name and
  // hides none of it.
  const QRect nameUnderOrnament = RectOf(title.Label1).intersected(RectOf(title.Flash2));
  ASSERT_FALSE(nameUnderOrnament.isEmpty());
  EXPECT_GT(Count(shot, nameUnderOrnament, [](QColor c) { return Near(c, Qt::white, 40); }), 40);
  // The title movie's left strip, beside the book movie, holds nothing cut.
  const QRect strip = DrawingInWindow(title.Flash1, QRectF(0, 0, 108, 241)).intersected(frame);
  const QRect book = RectOf(title.F1);
  EXPECT_EQ(Count(shot, strip.adjusted(0, book.bottom() + 1 - strip.top(), 0, 0),
                  [](QColor c) { return !Near(c, kFrame, 30); }),
            0);

  // The chosen edition's button is marked, and the mark follows a choice.
  auto marked = [&](const std::string& command) {
    for (const qt::MovieButton& b : player->buttons())
      if (b.command == command) {
        const QRect r = DrawingInWindow(title.Flash1, b.bounds).adjusted(-3, -3, 3, 3);
        return Count(Grab(title.window), r, [](QColor c) { return Near(c, kChosenEdge, 30); }) > 60;
      }
    return false;
  };
  EXPECT_TRUE(marked("e"));
  EXPECT_FALSE(marked("t"));
  ASSERT_TRUE(ClickMovieButton(title.Flash1, "t"));
  ASSERT_TRUE(WaitUntil([&] { return state().LangIndex == 8; }));
  EXPECT_TRUE(WaitUntil([&] { return marked("t"); }));
  EXPECT_FALSE(marked("e"));
  SaveScreenshot(Grab(title.window), "look_title_turkish");
}

TEST_F(CourseLookTest, TheIndexAndTheLessonWindowShowEveryPartInItsPlace) {
  start();
  openIndex();
  velmor::Form3& index = program->Form3.get();
  const QImage indexShot = Grab(index.window);
  SaveScreenshot(indexShot, "look_index");
  // Until it paints, the page shows the window's colour, not white.
  EXPECT_EQ(WidgetAs<QWebEngineView>(index.WB1)->page()->backgroundColor(), kFrame);
  // The exit is a button: a gold face round its Arabic and English words.
  const QRect exitButton = RectOf(index.Command2);
  EXPECT_GT(Count(indexShot, exitButton, [](QColor c) { return Near(c, QColor(0xC9, 0xA2, 0x4B), 40); }),
            exitButton.width() * exitButton.height() / 2);
  EXPECT_TRUE(RectOf(index.Command2).contains(RectOf(index.Command2English)));

  openLesson("le1");
  velmor::Form1& lesson = program->Form1.get();
  for (int page = 1; page <= state().PageCount; ++page) {
    SCOPED_TRACE(page);
    if (page > 1) showPage(page);
    const QImage shot = Grab(lesson.window);
    SaveScreenshot(shot, "look_lesson1_page" + std::to_string(page));
    expectTitlesApart(shot);
    expectNothingThroughThePage();
    if (state().PageKinds[static_cast<std::size_t>(page)] != 1) {
      // The card's heading, also where the toolbar lies over it.
      QRect heading = RectOf(lesson.Label1);
      heading.setBottom(std::min(heading.bottom(), RectOf(lesson.F1).bottom()));
      EXPECT_GT(Count(shot, heading, [](QColor c) { return Near(c, Qt::white, 40); }), 10) << "heading hidden";
    }
  }

  // Every lesson's titles in both editions.
  for (const std::int16_t edition : {std::int16_t{1}, std::int16_t{8}}) {
    velmor::SelectLanguage(*program, edition);
    for (const QString& link : lessonLinks()) {
      SCOPED_TRACE(link.toStdString() + " in edition " + std::to_string(edition));
      backToIndex();
      openLesson(link);
      expectTitlesApart(Grab(lesson.window));
    }
  }
}

TEST_F(CourseLookTest, TheKeyDrawsItsHeadingApartAndTheBlinkInTheStripsColours) {
  start();
  openIndex();
  openLesson("le1");
  velmor::Form1& lesson = program->Form1.get();
  ASSERT_TRUE(ClickMovieButton(lesson.F1, "menu"));
  ASSERT_TRUE(WaitUntil([&] { return program->Form2.loaded() && WidgetOf(program->Form2->window)->isVisible(); }));
  const ui::Window& key = program->Form2->window;
  // The current page's button as the strip shows it: red and yellow, never
  // a colour between them.
  const QRect swatch = DrawingInWindow(program->Form2->Flash1, QRectF(420, 246, 58, 28));
  auto red = [](QColor c) { return Near(c, QColor(0xFF, 0, 0), 40); };
  auto yellow = [](QColor c) { return Near(c, QColor(0xFF, 0xFF, 0), 40); };
  QImage shot;
  EXPECT_TRUE(WaitUntil([&] {
    shot = Grab(key);
    return Count(shot, swatch, red) > 100 && Count(shot, swatch, yellow) > 100;
  })) << "the strip's button is not drawn";
  SaveScreenshot(shot, "look_key");

  // Rows of the heading's ink, then at least two clear rows, then the subtitle's.
  const QRect head = DrawingInWindow(program->Form2->Flash1, QRectF(300, 14, 196, 66));
  const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
  std::vector<bool> inked;
  for (int y = head.top(); y <= head.bottom(); ++y)
    inked.push_back(Count(rgb, QRect(head.left(), y, head.width(), 1), [](QColor c) { return c.lightness() < 150; }) >
                    0);
  std::size_t i = 0;
  while (i < inked.size() && !inked[i]) ++i;
  while (i < inked.size() && inked[i]) ++i;
  std::size_t clear = 0;
  while (i < inked.size() && !inked[i]) ++i, ++clear;
  EXPECT_GE(clear, 2u) << "the heading touches its subtitle";
  EXPECT_LT(i, inked.size()) << "no subtitle under the heading";

  auto orange = [](QColor c) { return c.red() > 200 && c.green() > 70 && c.green() < 200 && c.blue() < 90; };
  for (int look = 0; look < 5; ++look) {
    EXPECT_LT(Count(Grab(key), swatch, orange), 20) << "look " << look;  // a blended edge pixel or two
    QTest::qWait(500);  // the looks spread over the blink's turns: the time is the point
  }
}

// On a desktop with no program for the help page, the courseware shows it
// in a window of its own, which its button closes.
TEST(HelpWithoutADesktopProgram, OpensInTheCoursewaresOwnWindow) {
  InstalledCourse course(/*openerFails=*/true);
  std::unique_ptr<velmor::Program> program = course.start();
  velmor::Form4& title = program->Form4.get();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
  ASSERT_TRUE(ClickMovieButton(title.Flash1, "help"));
  ASSERT_TRUE(WaitUntil([&] { return program->FormHelp.loaded() && WidgetOf(program->FormHelp->window)->isVisible(); },
                        kPageTimeoutMs));
  EXPECT_TRUE(course.marks().exists("opened")) << "the desktop was asked first";
  velmor::FormHelp& help = program->FormHelp.get();
  ASSERT_TRUE(WaitUntil([&] { return !PageTitle(help.WB1).isEmpty(); }, kPageTimeoutMs));
  ASSERT_TRUE(WaitForPagesDrawn(help.window));
  SaveScreenshot(WidgetOf(help.window)->grab().toImage(), "look_help");
  QTest::mouseClick(WidgetAs<QAbstractButton>(help.cmdClose), Qt::LeftButton);
  EXPECT_TRUE(WaitUntil([&] { return !WidgetOf(help.window)->isVisible(); }));
}

}  // namespace
}  // namespace quenlory::testing
