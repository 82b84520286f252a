// The lesson window on a learner's screen, scaled to it as the programs run,
// under a window manager: resized by the learner or maximised, it shows its
// whole design (toolbar, page, page strip, card) scaled to the window, never
// a part cut off, centred between bars, and hears the mouse where it shows
// its controls.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <QTest>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/qt/qt_display.h"
#include "platform/qt/svg_movie_player.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/lesson_walk.h"
#include "tests/gui/velmor/window_manager.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

constexpr int kPageWaitMs = kWaitTimeoutMs;

class LessonWindowSizeTest : public LessonWalkTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::getenv("DISPLAY")) << "needs an X screen of the test's own";
    program = course.start();
    ASSERT_TRUE(program->Form4->startupCompleted());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window), kPageWaitMs));
    // The programs' screen is scaled up to the real one.
    ASSERT_GT(window(program->Form4->window).devicePixelRatioF(), 1.0);
  }

  qt::WindowWidget& window(const ui::Window& form) { return *WidgetOf(form); }
  qt::WindowWidget& window() { return window(lesson().window); }
  // The programs' scale on this screen, for the screenshots' names: "1.6"
  // on 1280 x 1024, "1.8" on 1920 x 1080.
  std::string screenName() {
    return QString::number(window(program->Form4->window).devicePixelRatioF(), 'f', 1).toStdString();
  }
  // The learner drags the window to 900 x 700 pixels of the screen.
  void resizeByTheLearner(const ui::Window& form) {
    const std::string resize = "xdotool windowsize " + std::to_string(window(form).winId()) +
                               " 900 700 >/dev/null 2>&1";
    ASSERT_EQ(std::system(resize.c_str()), 0);
    // Until the window has its new size and the design its place in it.
    const auto fitted = [&] {
      const QRect d = design(form);
      const qt::WindowWidget& w = window(form);
      return scale(form) < 1.0 && (d.width() == w.width() || d.height() == w.height()) &&
             d.topLeft() == QPoint((w.width() - d.width()) / 2, (w.height() - d.height()) / 2);
    };
    EXPECT_TRUE(WaitUntil(fitted, kPageWaitMs)) << "the design is drawn at " << scale(form);
  }
  // The design as the window draws it, in the window.
  QRect design(const ui::Window& form) {
    const QWidget& content = *window(form).content();
    return QRect(content.mapTo(&window(form), QPoint(0, 0)), content.size());
  }
  double scale(const ui::Window& form) {
    return static_cast<double>(design(form).width()) / qt::kVirtualScreenSize.width();
  }
  double scale() { return scale(lesson().window); }
  // A point of the design (the form's pixels) where the window shows it.
  QPointF scaledPoint(const ui::Window& form, double x, double y) {
    return QPointF(design(form).topLeft()) + QPointF(x * scale(form), y * scale(form));
  }
  // Where a control lies in its window, against where its design rectangle
  // lies at the design's scale.
  void expectAtItsScaledPlace(const ui::Control& control) {
    const ui::Window& form = control.window();
    QWidget& widget = *WidgetOf(control);
    const QRect at(widget.mapTo(&window(form), QPoint(0, 0)), widget.size());
    // A control in a container (a frame) counts from the container's corner.
    int left = form.toPixels(control.left.get());
    int top = form.toPixels(control.top.get());
    for (const ui::Control* c = control.container(); c != nullptr; c = c->container()) {
      left += form.toPixels(c->left.get());
      top += form.toPixels(c->top.get());
    }
    const QPointF topLeft = scaledPoint(form, left, top);
    const QPointF bottomRight = scaledPoint(form, left + form.toPixels(control.width.get()),
                                            top + form.toPixels(control.height.get()));
    const std::string name = control.displayName();
    EXPECT_NEAR(at.left(), topLeft.x(), 1) << name;
    EXPECT_NEAR(at.top(), topLeft.y(), 1) << name;
    EXPECT_NEAR(at.left() + at.width(), bottomRight.x(), 1) << name;
    EXPECT_NEAR(at.top() + at.height(), bottomRight.y(), 1) << name;
    EXPECT_TRUE(window(form).rect().contains(at)) << name << " lies outside the window";
  }
  // A real click of the mouse at a point of the window (Qt's pixels, which
  // the programs' scale makes larger on the screen).
  bool clickAt(const ui::Window& form, QPointF inWindow) {
    const QPointF global = window(form).mapToGlobal(inWindow);
    return MouseClick((global * window(form).devicePixelRatioF()).toPoint());
  }

  // A browser's page is laid out at its design width, only zoomed.
  void expectPageZoomed(const ui::Browser& browser) {
    auto* view = WidgetAs<QWebEngineView>(browser);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->zoomFactor(), scale(browser.window()), 0.01);
    // The engine takes up a new zoom a little after it is set.
    const double designWidth = browser.window().toPixels(browser.width.get());
    std::optional<QVariant> width;
    EXPECT_TRUE(WaitUntil([&] {
      width = RunScript(browser, "window.innerWidth");
      return width && std::abs(width->toDouble() - designWidth) <= 2;
    })) << "the page is laid out "
        << (width ? width->toDouble() : -1) << " wide, not " << designWidth;
  }

  // The whole design lies in the window, as large as the window holds it:
  // filling it one way, its shape kept, between even bars the other way;
  // `page`, when given, zoomed before the window is pictured.
  void expectWholeDesignScaled(const ui::Window& form, const std::string& shot, const ui::Browser* page = nullptr) {
    if (page) expectPageZoomed(*page);
    EXPECT_TRUE(WaitForPagesDrawn(form)) << shot;
    // The whole window, bars included.
    qt::WindowWidget& w = window(form);
    SaveScreenshot(w.grab().toImage(), shot);
    const QRect d = design(form);
    const QSize virtualScreen = qt::kVirtualScreenSize;
    EXPECT_TRUE(d.width() == w.width() || d.height() == w.height())
        << "the design is drawn " << d.width() << " x " << d.height() << " in a window of " << w.width() << " x "
        << w.height();
    EXPECT_LE(std::abs(d.width() * virtualScreen.height() - d.height() * virtualScreen.width()), virtualScreen.width());
    EXPECT_TRUE(w.rect().contains(d));
    EXPECT_EQ(d.topLeft(), QPoint((w.width() - d.width()) / 2, (w.height() - d.height()) / 2));
  }
  // The lesson window's whole design, and in it the card's right edge, the
  // page strip, the page and the toolbar's rightmost button (the exit)
  // where the design puts them at its scale.
  void expectWholeLessonScaled(const std::string& shot) {
    expectWholeDesignScaled(lesson().window, shot, &lesson().WB1);
    const ui::Control* placed[] = {&lesson().img9, &lesson().lblLesson[1], &lesson().lblLesson[2], &lesson().lblStatus,
                                   &lesson().WB1};
    for (const ui::Control* control : placed) expectAtItsScaledPlace(*control);
    const std::optional<QPoint> exit = MovieButtonInWindow(lesson().F1, "close");
    ASSERT_TRUE(exit.has_value());
    EXPECT_TRUE(design(lesson().window).contains(*exit)) << "the exit button lies at " << exit->x() << "," << exit->y();
  }

  // A real click where the window shows page 1's button in the page strip
  // reaches it, and the form opens that page.
  void expectTheStripButtonHeard() {
    const QString before = PageTitle(lesson().WB1);
    const ui::Label& page1 = lesson().lblLesson[1];
    ASSERT_TRUE(clickAt(lesson().window, scaledPoint(lesson().window, page1.left.get() + page1.width.get() / 2.0,
                                                     page1.top.get() + page1.height.get() / 2.0)));
    EXPECT_TRUE(WaitUntil([&] { return state().CurrentPage == 1; }, kPageWaitMs))
        << "the click did not reach the page strip";
    waitForPage(before);
  }

  WindowManager windowManager;
};

TEST_F(LessonWindowSizeTest, ResizedByTheLearnerItScalesItsWholeDesign) {
  openLessonPage2("le1");
  resizeByTheLearner(lesson().window);
  expectWholeLessonScaled("velmor_lesson_resized_900x700_at_scale_" + screenName());

  // A word clicked where the zoomed page shows it: its card, picture and
  // all, at the window's scale.
  ASSERT_TRUE(ClickLink(lesson().WB1, "marhaban"));
  ASSERT_TRUE(WaitUntil([&] { return !lesson().Label2.caption.get().empty(); }, kPageWaitMs)) << "no word card";
  EXPECT_TRUE(WaitForPagesDrawn(lesson().window));
  SaveScreenshot(window().grab().toImage(), "velmor_lesson_resized_900x700_card_at_scale_" + screenName());
  expectAtItsScaledPlace(lesson().Image1);
  EXPECT_GT(PixelsUnlike(WidgetOf(lesson().Image1)->grab().toImage(), Qt::white), 500);

  expectTheStripButtonHeard();
  // The next page keeps the learner's size.
  EXPECT_LT(scale(), 1.0);
  EXPECT_TRUE(WaitForPagesDrawn(lesson().window));
  SaveScreenshot(window().grab().toImage(), "velmor_lesson_resized_900x700_page1_at_scale_" + screenName());
}

TEST_F(LessonWindowSizeTest, MaximisedItFillsTheScreenWithItsDesign) {
  openLessonPage2("le1");
  window().showMaximized();
  const QSize screen = window().screen()->geometry().size();
  EXPECT_TRUE(WaitUntil([&] { return window().size() == screen; }, 5000))
      << "the window is " << window().width() << " x " << window().height();
  expectWholeLessonScaled("velmor_lesson_maximised_at_scale_" + screenName());
  expectTheStripButtonHeard();
}

// The index, opened from the toolbar and resized: its page and its buttons
// scaled alike, and its lesson link still reached by a click.
TEST_F(LessonWindowSizeTest, TheIndexResizedByTheLearnerScalesItsWholeDesign) {
  openLessonPage2("le1");
  ASSERT_TRUE(ClickMovieButton(lesson().F1, "menu2"));
  ASSERT_TRUE(WaitUntil([&] { return visible(program->Form3->window); }, kPageWaitMs));
  velmor::Form3& index = program->Form3.get();
  ASSERT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }, kPageWaitMs));
  resizeByTheLearner(index.window);
  expectWholeDesignScaled(index.window, "velmor_index_resized_900x700_at_scale_" + screenName(), &index.WB1);
  expectAtItsScaledPlace(index.WB1);
  expectAtItsScaledPlace(index.Label1);
  // A real click where the zoomed page shows the link.
  const std::optional<QPoint> link = LinkPoint(index.WB1, "le2");
  ASSERT_TRUE(link.has_value());
  QWidget& view = *WidgetOf(index.WB1);
  ASSERT_TRUE(clickAt(index.window, view.mapTo(&window(index.window), *link)));
  EXPECT_TRUE(WaitUntil([&] { return state().CurrentPage == 1 && visible(lesson().window); }, kPageWaitMs))
      << "the lesson link was not heard";
}

// The title screen, resized before anything is chosen: its movie, frame and
// captions scaled alike, and a real click on the movie's open button there
// opens the index.
TEST_F(LessonWindowSizeTest, TheTitleResizedByTheLearnerScalesItsWholeDesign) {
  velmor::Form4& title = program->Form4.get();
  // The title movie's entrance over, held on its last frame.
  ASSERT_TRUE(WaitUntil([&] { return WidgetAs<qt::SvgMoviePlayer>(title.Flash1)->holding(); }));
  resizeByTheLearner(title.window);
  expectWholeDesignScaled(title.window, "velmor_title_resized_900x700_at_scale_" + screenName());
  expectAtItsScaledPlace(title.Frame1);
  expectAtItsScaledPlace(title.Flash1);
  const std::optional<QPoint> open = MovieButtonInWindow(title.Flash1, "open");
  ASSERT_TRUE(open.has_value());
  EXPECT_TRUE(design(title.window).contains(*open));
  ASSERT_TRUE(clickAt(title.window, *open));
  EXPECT_TRUE(WaitUntil([&] { return visible(program->Form3->window); }, kPageWaitMs))
      << "the click on the open button was not heard";
}

}  // namespace
}  // namespace quenlory::testing
