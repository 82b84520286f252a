// The exercise boards of the demo course on the real window layer, on an X
// server of this program's own: each board opened from its lesson page with
// a real click on its link, worked with real mouse drags and clicks
// (xdotool), judged, pictured and closed with its movie.
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/label_ink.h"
#include "velmor/exercises/frm_special.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

// Runs xdotool on this program's screen while the event loop goes on.
bool Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForStarted(5000)) return false;
  WaitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 15000);
  return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// (Without --sync, which waits for ever when the pointer is already there.)
// The sleeps pace the gesture as a hand does, so that the window sees each
// step of it.
QStringList MoveTo(QPoint p) { return {"mousemove", QString::number(p.x()), QString::number(p.y()), "sleep", "0.03"}; }

QPoint CentreOf(const ui::Control& c) {
  QWidget* w = WidgetOf(c);
  return w ? w->mapToGlobal(w->rect().center()) : QPoint();
}

// The learner's drag: press on the source, move over in steps, let go on the target.
bool Drag(const ui::Control& source, const ui::Control& target) {
  const QPoint from = CentreOf(source);
  const QPoint to = CentreOf(target);
  QStringList a = MoveTo(from) + QStringList{"mousedown", "1", "sleep", "0.1"};
  for (int step = 1; step <= 6; ++step) a += MoveTo(from + (to - from) * step / 6) + QStringList{"sleep", "0.05"};
  a += QStringList{"mouseup", "1", "sleep", "0.2"};
  return Xdotool(a);
}

bool ClickAt(QPoint global) { return Xdotool(MoveTo(global) + QStringList{"click", "1", "sleep", "0.2"}); }

bool ClickButtonOf(const ui::Movie& movie, const std::string& command) {
  const std::optional<QPoint> inWindow = MovieButtonInWindow(movie, command);
  if (!inWindow) return false;
  return ClickAt(WidgetOf(movie)->window()->mapToGlobal(*inWindow));
}

// A real click on a page's link, where the page shows it.
bool ClickLinkOnScreen(const ui::Browser& browser, const QString& href) {
  auto* view = WidgetAs<QWebEngineView>(browser);
  const std::optional<QVariant> place = RunScript(
      browser, "(function(){const a=document.querySelector('a[href=\"" + href +
                   "\"]'); if(!a) return null; a.scrollIntoView({block:'center'});"
                   " const r=a.getBoundingClientRect(); return [r.left+r.width/2, r.top+r.height/2];})()");
  if (!view || !place || !place->isValid() || place->toList().size() != 2) return false;
  const QVariantList xy = place->toList();
  return ClickAt(view->mapToGlobal(QPoint(int(xy[0].toDouble()), int(xy[1].toDouble()))));
}

// The board as the screen shows it.
QImage Picture(const velmor::FrmSpecial& board) {
  QWidget* w = WidgetOf(board.window);
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

// The board as the screen shows it once `shows` holds of that picture, or
// the last picture when the time is up (the checks that follow say what it
// lacks).
QImage PictureShowing(const velmor::FrmSpecial& board, const std::function<bool(const QImage&)>& shows) {
  QImage picture;
  WaitUntil([&] {
    picture = Picture(board);
    return shows(picture);
  });
  return picture;
}

QColor ColourOf(ui::Colour bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
}

// Pixels of the colour inside a control's rectangle on the picture.
int PixelsOf(const QImage& picture, const ui::Control& c, QColor colour) {
  QWidget* w = WidgetOf(c);
  const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  int count = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (picture.rect().contains(x, y) && Near(picture.pixelColor(x, y), colour)) ++count;
  return count;
}

// Whether the line of lJoin(q) is drawn in its colour at its middle.
bool LineDrawn(const QImage& picture, const ui::Line& line) {
  const QPoint middle((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
  for (int dy = -2; dy <= 2; ++dy)
    if (Near(picture.pixelColor(middle + QPoint(0, dy)), ColourOf(line.borderColor))) return true;
  return false;
}

const QColor kVerdictRed(255, 0, 0);

// Every row's text shows whole on the board's picture: its glyphs, marks and
// dots as tall and as wide as the font draws them.
void ExpectWholeTexts(const QImage& picture, const velmor::FrmSpecial& b) {
  for (int r = 0; r < b.rowCount(); ++r) {
    for (const ui::Label* l : {&b.lLeft[r], &b.lRight[r]}) {
      const auto* label = qobject_cast<const QLabel*>(WidgetOf(*l));
      if (!label || !label->isVisible() || label->text().trimmed().isEmpty()) continue;
      const QRect drawn = InkDrawn(*label);
      const QRect shown = InkShown(picture, *label);
      EXPECT_NEAR(shown.height(), drawn.height(), 2) << l->name() << "(" << r << ") cut at its top or bottom";
      EXPECT_NEAR(shown.width(), drawn.width(), 4) << l->name() << "(" << r << ") cut at its side";
    }
  }
}

// Nothing stands over a verdict: the screen shows each of its red pixels.
void ExpectVerdictsUncovered(const QImage& picture, const velmor::FrmSpecial& b) {
  for (int r = 0; r < b.rowCount(); ++r) {
    QWidget* verdict = WidgetOf(b.LblScore[r]);
    QImage alone = verdict->grab().toImage();
    int red = 0;
    for (int y = 0; y < alone.height(); ++y)
      for (int x = 0; x < alone.width(); ++x) red += Near(alone.pixelColor(x, y), kVerdictRed) ? 1 : 0;
    EXPECT_GE(PixelsOf(picture, b.LblScore[r], kVerdictRed), red * 9 / 10) << "verdict " << r << " is drawn over";
    for (const ui::Movie* m : {&b.Flash1, &b.Flash2})
      EXPECT_FALSE(WidgetOf(*m)->geometry().intersects(verdict->geometry())) << m->name() << " over verdict " << r;
  }
}

class ExerciseBoardGuiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(std::getenv("DISPLAY")) << "needs the program's own X server"; }

  // From the title screen to the page `page` of the lesson the index link names.
  void openLessonPage(const QString& lessonLink, int page) {
    program = course.start();
    velmor::Form4& title = program->Form4.get();
    ASSERT_TRUE(title.startupCompleted());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
    ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded; }));
    velmor::Form3& index = program->Form3.get();
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }));
    ASSERT_TRUE(ClickLink(index.WB1, lessonLink));
    ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 1; }));
    velmor::Form1& lesson = program->Form1.get();
    for (int p = 2; p <= page; ++p) {
      // Each page on show, and its deciphered file gone, before the next step.
      ASSERT_TRUE(WaitUntil([&] { return !PageTitle(lesson.WB1).isEmpty(); }));
      ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, 5000));
      ASSERT_TRUE(ClickMovieButton(lesson.F1, "left"));
      ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == p; }));
    }
    ASSERT_TRUE(WaitUntil([&] { return PageTitle(lesson.WB1).startsWith("Exercise"); }))
        << PageTitle(lesson.WB1).toStdString() << " on page " << program->state.CurrentPage;
  }

  // Clicks the page's exercise link; `work` runs once the board is on the
  // screen, inside its modal showing, and must close it.
  void workOnBoard(const QString& link, const std::function<void(velmor::FrmSpecial&)>& work) {
    bool worked = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!program->FrmSpecial.loaded()) return;
      QWidget* w = WidgetOf(program->FrmSpecial->window);
      if (!w || !w->isVisible()) return;
      poll.stop();
      // The board on the screen: its first row in its colour there.
      const velmor::FrmSpecial& board = program->FrmSpecial.get();
      const QColor firstRow = ColourOf(board.lLeft[0].backColor.get());
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kWaitTimeoutMs));
      PictureShowing(board, [&](const QImage& p) { return PixelsOf(p, board.lLeft[0], firstRow) > 0; });
      work(program->FrmSpecial.get());
      worked = true;
    });
    poll.start();
    ASSERT_TRUE(ClickLinkOnScreen(program->Form1->WB1, link));
    ASSERT_TRUE(WaitUntil([&] { return worked; }, 60000)) << "the board did not come up";
    EXPECT_TRUE(WaitUntil([&] { return !program->FrmSpecial.loaded(); }, 5000)) << "the board did not close";
    EXPECT_EQ(program->ExerciseBoardOpenings, 1);
  }

  // The lesson window answers again: a step back to the page before.
  void expectLessonUsable(int page) {
    velmor::Form1& lesson = program->Form1.get();
    ASSERT_TRUE(ClickMovieButton(lesson.F1, "right"));
    EXPECT_TRUE(WaitUntil([&] { return program->state.CurrentPage == page - 1; }));
    EXPECT_TRUE(WaitUntil([&] { return !PageTitle(lesson.WB1).isEmpty(); }));
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

TEST_F(ExerciseBoardGuiTest, MatchingJoinsQuestionsToAnswersByDragging) {
  openLessonPage("le1", 5);
  workOnBoard("_j_6", [&](velmor::FrmSpecial& b) {
    ASSERT_EQ(b.rowCount(), 6);
    SaveScreenshot(Picture(b), "exercise_matching_open");
    // Question 1 belongs to answer 2; question 2 to answer 4 (not 1).
    EXPECT_TRUE(Drag(b.lRight[0], b.lLeft[1]));
    EXPECT_TRUE(WaitUntil([&] { return b.lJoin[0].visible.get(); }));
    EXPECT_EQ(b.LblScore[0].caption.get(), velmor::kCheckMark);
    EXPECT_TRUE(Drag(b.lRight[1], b.lLeft[0]));
    EXPECT_TRUE(WaitUntil([&] { return b.lJoin[1].visible.get(); }));
    EXPECT_EQ(b.LblScore[1].caption.get(), velmor::kCross);
    EXPECT_EQ(b.lLeft[0].backColor.get(), velmor::RowColour(1));
    const QImage joined = PictureShowing(b, [&](const QImage& p) {
      return LineDrawn(p, b.lJoin[0]) && LineDrawn(p, b.lJoin[1]) && PixelsOf(p, b.LblScore[1], kVerdictRed) > 20;
    });
    SaveScreenshot(joined, "exercise_matching_joined");
    EXPECT_TRUE(LineDrawn(joined, b.lJoin[0]));
    EXPECT_TRUE(LineDrawn(joined, b.lJoin[1]));
    EXPECT_GT(PixelsOf(joined, b.LblScore[0], kVerdictRed), 20);
    EXPECT_GT(PixelsOf(joined, b.LblScore[1], kVerdictRed), 20);
    EXPECT_EQ(PixelsOf(joined, b.LblScore[2], kVerdictRed), 0);

    // The verdicts: the questions not joined get the cross.
    EXPECT_TRUE(ClickButtonOf(b.Flash2, "answer"));
    EXPECT_TRUE(WaitUntil([&] { return !b.LblScore[5].caption.get().empty(); }));
    for (int r = 0; r < 6; ++r) EXPECT_EQ(b.LblScore[r].caption.get(), r == 0 ? velmor::kCheckMark : velmor::kCross);
    const QImage judged = PictureShowing(b, [&](const QImage& p) {
      for (int r = 0; r < 6; ++r)
        if (PixelsOf(p, b.LblScore[r], kVerdictRed) <= 20) return false;
      return true;
    });
    SaveScreenshot(judged, "exercise_matching_judged");
    for (int r = 0; r < 6; ++r) EXPECT_GT(PixelsOf(judged, b.LblScore[r], kVerdictRed), 20) << r;
    ExpectWholeTexts(judged, b);
    ExpectVerdictsUncovered(judged, b);
    // The check mark and the cross look different.
    const QRect mark0(WidgetOf(b.LblScore[0])->geometry()), mark1(WidgetOf(b.LblScore[1])->geometry());
    EXPECT_NE(judged.copy(mark0), judged.copy(mark1));

    // Question 1 moved on to answer 3 frees answer 2: it looks as an answer
    // nothing was joined to, its text as readable.
    EXPECT_TRUE(Drag(b.lRight[0], b.lLeft[2]));
    EXPECT_TRUE(WaitUntil([&] { return b.lLeft[1].tag.get() == "-1"; }));
    EXPECT_EQ(b.lLeft[1].backColor.get(), b.lLeft[5].backColor.get());
    auto cornerOf = [](const QImage& p, const ui::Control& c) {
      return p.pixelColor(WidgetOf(c)->geometry().topLeft() + QPoint(3, 3));
    };
    const QImage freed = PictureShowing(
        b, [&](const QImage& p) { return Near(cornerOf(p, b.lLeft[1]), cornerOf(p, b.lLeft[5])); });
    SaveScreenshot(freed, "exercise_matching_freed");
    EXPECT_TRUE(Near(cornerOf(freed, b.lLeft[1]), cornerOf(freed, b.lLeft[5])));
    ExpectWholeTexts(freed, b);

    EXPECT_TRUE(ClickButtonOf(b.Flash1, "Exit"));
  });
  expectLessonUsable(5);
}

TEST_F(ExerciseBoardGuiTest, TrueFalseStatementsAreToggledAndJudged) {
  openLessonPage("le2", 4);
  workOnBoard("_m_5", [&](velmor::FrmSpecial& b) {
    ASSERT_EQ(b.rowCount(), 5);
    // The long statement wraps onto two lines here as zuq exercise wraps it.
    EXPECT_NE(b.lLeft[2].caption.get().find("\r\n"), std::string::npos);
    EXPECT_GE(b.lLeft[2].height.get(), 82);
    QProcess zuq;
    zuq.start(QUENLORY_ZUQ, {"exercise", "--app", QString::fromStdString(course.hostPath("")), "l2_q4.htm"});
    ASSERT_TRUE(zuq.waitForFinished(kWaitTimeoutMs));
    const std::string printed = zuq.readAllStandardOutput().toStdString();
    for (int r = 0; r < 5; ++r) {
      std::string codes;
      for (const char c : b.lLeft[r].caption.get())
        codes += (codes.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(c));
      EXPECT_NE(printed.find("lLeft" + std::to_string(r) + ".Caption=" + codes + "\n"), std::string::npos) << r;
    }
    SaveScreenshot(Picture(b), "exercise_truefalse_open");

    const QImage before = Picture(b).copy(WidgetOf(b.lRight[0])->geometry());
    // Statements 1, 2 and 4 are true: toggle them to the check mark.
    for (const int r : {0, 1, 3}) EXPECT_TRUE(ClickAt(CentreOf(b.lRight[r])));
    EXPECT_TRUE(WaitUntil([&] { return b.lRight[3].caption.get() == velmor::kCheckMark; }));
    const QRect firstToggle = WidgetOf(b.lRight[0])->geometry();
    EXPECT_NE(PictureShowing(b, [&](const QImage& p) { return p.copy(firstToggle) != before; }).copy(firstToggle),
              before);
    EXPECT_TRUE(ClickButtonOf(b.Flash2, "answer"));
    EXPECT_TRUE(WaitUntil([&] { return !b.LblScore[4].caption.get().empty(); }));
    for (int r = 0; r < 5; ++r) EXPECT_EQ(b.LblScore[r].caption.get(), velmor::kCheckMark) << r;
    // Toggling after the verdicts empties that row's verdict only.
    EXPECT_TRUE(ClickAt(CentreOf(b.lRight[4])));
    EXPECT_TRUE(WaitUntil([&] { return b.LblScore[4].caption.get().empty(); }));
    const QImage judged = PictureShowing(b, [&](const QImage& p) {
      for (int r = 0; r < 4; ++r)
        if (PixelsOf(p, b.LblScore[r], kVerdictRed) <= 20) return false;
      return PixelsOf(p, b.LblScore[4], kVerdictRed) == 0;
    });
    SaveScreenshot(judged, "exercise_truefalse_judged");
    for (int r = 0; r < 4; ++r) EXPECT_GT(PixelsOf(judged, b.LblScore[r], kVerdictRed), 20) << r;
    EXPECT_EQ(PixelsOf(judged, b.LblScore[4], kVerdictRed), 0);
    ExpectWholeTexts(judged, b);
    ExpectVerdictsUncovered(judged, b);
    EXPECT_TRUE(ClickButtonOf(b.Flash1, "Exit"));
  });
  expectLessonUsable(4);
}

TEST_F(ExerciseBoardGuiTest, OrderingRowsAreDraggedIntoTheirOrder) {
  openLessonPage("le3", 4);
  workOnBoard("_c_4", [&](velmor::FrmSpecial& b) {
    ASSERT_EQ(b.rowCount(), 4);
    SaveScreenshot(Picture(b), "exercise_ordering_open");
    const std::string first = b.lLeft[0].caption;
    EXPECT_TRUE(ClickButtonOf(b.Flash2, "answer"));
    EXPECT_TRUE(WaitUntil([&] { return !b.LblScore[3].caption.get().empty(); }));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(b.LblScore[r].caption.get(), velmor::kCross) << r;
    // Rows belong at 3, 1, 4, 2: three swaps put them in order.
    EXPECT_TRUE(Drag(b.lLeft[0], b.lLeft[1]));
    EXPECT_TRUE(WaitUntil([&] { return b.lLeft[1].caption.get() == first; }));
    EXPECT_TRUE(Drag(b.lLeft[1], b.lLeft[3]));
    EXPECT_TRUE(Drag(b.lLeft[2], b.lLeft[3]));
    EXPECT_TRUE(WaitUntil([&] { return b.LblScore[3].tag.get() == "4"; }));
    EXPECT_TRUE(ClickButtonOf(b.Flash2, "answer"));
    EXPECT_TRUE(WaitUntil([&] { return b.LblScore[0].caption.get() == velmor::kCheckMark; }));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(b.LblScore[r].caption.get(), velmor::kCheckMark) << r;
    const QImage judged = PictureShowing(b, [&](const QImage& p) {
      for (int r = 0; r < 4; ++r)
        if (PixelsOf(p, b.LblScore[r], kVerdictRed) <= 20) return false;
      return true;
    });
    SaveScreenshot(judged, "exercise_ordering_judged");
    for (int r = 0; r < 4; ++r) {
      EXPECT_GT(PixelsOf(judged, b.LblScore[r], kVerdictRed), 20) << r;
      EXPECT_FALSE(WidgetOf(b.lRight[r])->isVisible());
    }
    ExpectWholeTexts(judged, b);
    ExpectVerdictsUncovered(judged, b);
    EXPECT_TRUE(ClickButtonOf(b.Flash1, "Exit"));
  });
  expectLessonUsable(4);
}

}  // namespace
}  // namespace quenlory::testing
