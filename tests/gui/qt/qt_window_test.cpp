/*
 * Drives ui::Window and its controls through the real Qt toolkit and reads the outcome from the Qt
 * widgets behind them. Each test builds its windows on the shared GuiToolkit, sets properties or
 * handlers, and then uses WidgetOf to compare geometry, flags, palette or visibility with what the
 * properties asked for. Positions and sizes go in as twips, 15 to a pixel, unless a window's
 * scaleMode is Pixels. Events arrive only while an event loop runs, so tests that depend on timers
 * or deferred deletion wait with WaitUntil.
 */
#include <functional>
#include <memory>
#include <ostream>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_label_widget.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

void Place(ui::Window& w, int left, int top, int width, int height) {
  w.left = left;
  w.top = top;
  w.width = width;
  w.height = height;
}

// The program's screen need not begin at (0, 0), so expected positions are offset by its top left
// corner.
QPoint ScreenOrigin() { return GuiRuntime().display().area().topLeft(); }

TEST(WindowTest, PlacesItselfInTwipsOnTheProgramsScreen) {
  ui::Window form(GuiToolkit(), "Form5");
  form.borderStyle = ui::WindowBorder::None;
  // At 15 twips to a pixel, 1500 and 750 become the offset (100, 50), and 6000 x 3000 becomes 400
  // x 200.
  Place(form, 1500, 750, 6000, 3000);
  ShowAndExpose(form);
  const QWidget* w = WidgetOf(form);
  EXPECT_EQ(w->pos(), ScreenOrigin() + QPoint(100, 50));
  EXPECT_EQ(w->size(), QSize(400, 200));
}

TEST(WindowTest, ControlsFollowTheWindowsScale) {
  ui::Window twips(GuiToolkit(), "Form3");
  ui::Label& a = twips.add<ui::Label>("Label1");
  // In the default twips, 150, 300, 1500, 450 divide by 15 to 10, 20, 100, 30, the rectangle the
  // other label gets directly in pixels.
  a.move(150, 300, 1500, 450);
  ui::Window pixels(GuiToolkit(), "Form1");
  pixels.scaleMode = ui::ScaleMode::Pixels;
  ui::Label& b = pixels.add<ui::Label>("Label1");
  b.move(10, 20, 100, 30);
  EXPECT_EQ(WidgetOf(a)->geometry(), QRect(10, 20, 100, 30));
  EXPECT_EQ(WidgetOf(b)->geometry(), QRect(10, 20, 100, 30));
  // A single property assigned after the widget exists must reach it too, not just a whole move().
  b.left = 15;
  EXPECT_EQ(WidgetOf(b)->x(), 15);
}

TEST(WindowTest, MaximisedCoversTheProgramsScreen) {
  ui::Window form(GuiToolkit(), "Form4");
  // QWidget::geometry() leaves out the window frame, so without a border it can be compared with
  // the full screen area.
  form.borderStyle = ui::WindowBorder::None;
  form.windowState = ui::WindowState::Maximized;
  ShowAndExpose(form);
  EXPECT_EQ(WidgetOf(form)->geometry(), GuiRuntime().display().area());
}

// One row of the frame table: `set` changes a fresh window before it is shown, and `check`
// receives the flags of its widget afterwards.
struct FrameCase {
  const char* what;
  std::function<void(ui::Window&)> set;
  std::function<void(Qt::WindowFlags)> check;
};
// gtest prints a parameter through this operator, so a failure names the case in words.
std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.what; }

class WindowFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(WindowFrameTest, GivesTheFlags) {
  ui::Window form(GuiToolkit(), "Form2");
  GetParam().set(form);
  form.show();
  GetParam().check(WidgetOf(form)->windowFlags());
}

// Qt's window types share bits: Qt::Tool includes the bit of Qt::Window. The task bar cases
// therefore mask with WindowType_Mask and compare for equality, as a plain bit test for Qt::Window
// would pass for both.
const FrameCase kFrameCases[] = {
    {"borderless", [](ui::Window& w) { w.borderStyle = ui::WindowBorder::None; },
     [](Qt::WindowFlags f) { EXPECT_TRUE(f & Qt::FramelessWindowHint); }},
    {"not in the task bar", [](ui::Window& w) { w.showInTaskbar = false; },
     [](Qt::WindowFlags f) { EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool); }},
    {"in the task bar", [](ui::Window&) {}, [](Qt::WindowFlags f) { EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Window); }},
    {"dialog frame without control box",
     [](ui::Window& w) {
       w.borderStyle = ui::WindowBorder::FixedDialog;
       w.controlBox = false;
       // The caption alone keeps the title bar here; the next case leaves it out and the same
       // border style ends up frameless.
       w.caption = "Setup";
     },
     [](Qt::WindowFlags f) {
       EXPECT_FALSE(f & Qt::FramelessWindowHint);
       EXPECT_TRUE(f & Qt::WindowTitleHint);
       EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
     }},
    {"dialog frame without caption or control box",
     [](ui::Window& w) {
       w.borderStyle = ui::WindowBorder::FixedDialog;
       w.controlBox = false;
     },
     [](Qt::WindowFlags f) { EXPECT_TRUE(f & Qt::FramelessWindowHint); }},
    {"sizable with control box", [](ui::Window& w) { w.caption = "Velmor"; },
     [](Qt::WindowFlags f) {
       EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
       EXPECT_TRUE(f & Qt::WindowMaximizeButtonHint);
     }},
};
INSTANTIATE_TEST_SUITE_P(Frames, WindowFrameTest, ::testing::ValuesIn(kFrameCases), CaseName{});

TEST(WindowTest, BackColourAndFixedSize) {
  ui::Window form(GuiToolkit(), "FrmSpecial");
  form.borderStyle = ui::WindowBorder::FixedDialog;
  // The colour holds blue in the high byte and red in the low one: 0x45, 0xB5, 0xBE read backwards
  // give red 190, green 181, blue 69.
  form.backColor = 0x0045B5BE;
  Place(form, 1095, 880, 9390, 7245);
  form.show();
  const qt::WindowWidget* w = WidgetOf(form);
  // The colour is the design's, on the widget that holds the controls.
  EXPECT_EQ(w->content()->palette().color(QPalette::Window), QColor(190, 181, 69));
  // Equal minimum and maximum sizes are how a Qt widget refuses resizing; by default the two
  // differ.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  ui::Window plain(GuiToolkit(), "Form2");
  EXPECT_EQ(WidgetOf(plain)->content()->palette().color(QPalette::Window), QColor(212, 208, 200));  // button face
}

TEST(WindowTest, ModalShownFromAHandlerReturnsWhenHiddenFiveTimes) {
  ui::Window lesson(GuiToolkit(), "Form1");
  ui::Window board(GuiToolkit(), "FrmSpecial");
  board.borderStyle = ui::WindowBorder::FixedDialog;
  ui::Timer& timer = lesson.add<ui::Timer>("Timer1");
  int returned = 0;
  int seenModal = 0;
  timer.onTimer = [&] {
    // showModal runs events while it blocks, so a timer left enabled could fire again and enter
    // this handler a second time.
    timer.enabled = false;
    for (int i = 0; i < 5; ++i) {
      // Must be queued before showModal, which does not return until the board is hidden; this
      // callback runs inside that call and is what ends it.
      QTimer::singleShot(20, [&] {
        const QWidget* w = WidgetOf(board);
        if (w->isVisible() && w->isModal() && board.visible()) ++seenModal;
        board.hide();
      });
      board.showModal();
      if (!board.visible()) ++returned;
    }
  };
  timer.interval = 10;
  ShowAndExpose(lesson);
  ASSERT_TRUE(WaitUntil([&] { return returned == 5; }, 5000));
  EXPECT_EQ(seenModal, 5);
  EXPECT_FALSE(WidgetOf(board)->isVisible());
}

// The exercise board's way out: its own handler unloads it while it is
// shown modally; the showing returns with nothing of the board left.
TEST(WindowTest, AModalWindowUnloadedByItsOwnHandlerReturns) {
  auto board = std::make_unique<ui::Window>(GuiToolkit(), "FrmSpecial");
  board->borderStyle = ui::WindowBorder::FixedDialog;
  ui::Timer& exit = board->add<ui::Timer>("Timer1");
  bool unloaded = false;
  exit.onTimer = [&] {
    board.reset();
    unloaded = true;  // the handler's captures outlive the unload
  };
  exit.interval = 20;
  // A QPointer becomes null when its object is destroyed, so it can still be asked about the
  // widget after the window that made it has gone.
  const QPointer<QWidget> widget = WidgetOf(*board);
  bool returned = false;
  // Starts the modal showing from the event loop that WaitUntil runs. The board is gone when
  // showModal returns, so the line after it touches only a local of the test.
  QTimer::singleShot(0, [&] {
    board->showModal();
    returned = true;
  });
  ASSERT_TRUE(WaitUntil([&] { return returned; }, 5000));
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(board, nullptr);
  // The widget may outlive the window object for a while; its deletion needs further turns of the
  // event loop, hence a wait and not an immediate check.
  EXPECT_TRUE(WaitUntil([&] { return widget.isNull(); })) << "its widget goes later, without a crash";
}

TEST(WindowTest, ClickAndMouseMoveOnTheWindow) {
  ui::Window form(GuiToolkit(), "Form4");
  form.borderStyle = ui::WindowBorder::None;
  Place(form, 0, 0, 6000, 4500);
  int clicks = 0, x = -1, y = -1;
  form.onClick = [&] { ++clicks; };
  form.onMouseMove = [&](int mx, int my) {
    x = mx;
    y = my;
  };
  ShowAndExpose(form);
  QTest::mouseClick(WidgetOf(form), Qt::LeftButton, {}, QPoint(20, 30));
  EXPECT_EQ(clicks, 1);
  HoverMove(WidgetOf(form), QPoint(40, 10));
  // The handler gets twips: pixel (40, 10) arrives as 40 * 15 = 600 and 10 * 15 = 150. Waiting for
  // the exact x lets other moves pass first, and y is set in the same call.
  ASSERT_TRUE(WaitUntil([&] { return x == 600; })) << x << "," << y;
  EXPECT_EQ(y, 150);
}

TEST(WindowTest, ClicksOnAFrameAreNotTheWindows) {
  ui::Window form(GuiToolkit(), "Form4");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::Frame& frame = form.add<ui::Frame>("Frame1");
  frame.move(0, 0, 200, 100);
  int clicks = 0;
  form.onClick = [&] { ++clicks; };
  ShowAndExpose(form);
  // Qt hands a mouse event that a child ignores on to its parent, so a click on the frame could
  // reach the form. The second click, at x 250, lies right of the 200 pixel wide frame and shows
  // that the form's handler does work.
  QTest::mouseClick(WidgetOf(frame), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(WidgetOf(form), Qt::LeftButton, {}, QPoint(250, 50));
  EXPECT_EQ(clicks, 1);
}

TEST(WindowTest, ContainersHoldAndClipTheirControls) {
  ui::Window form(GuiToolkit(), "Form4");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::Frame& frame = form.add<ui::Frame>("Frame1");
  frame.move(8, 8, 200, 100);
  // The second argument names the container; the label's coordinates then count from the frame's
  // corner, so its geometry stays (5, 5) although the frame itself sits at (8, 8).
  ui::Label& inFrame = form.add<ui::Label>("Label1", &frame);
  inFrame.move(5, 5, 50, 20);
  ui::PictureBox& box = form.add<ui::PictureBox>("Picture1");
  box.move(220, 8, 60, 40);
  ui::Label& inBox = form.add<ui::Label>("Label2", &box);
  // Reaches to (130, 130) in a box of 60 x 40. Qt clips a child widget to its parent, so the
  // parent check below is what stands for the clipping.
  inBox.move(30, 30, 100, 100);
  EXPECT_EQ(WidgetOf(inFrame)->parentWidget(), WidgetOf(frame));
  EXPECT_EQ(WidgetOf(inBox)->parentWidget(), WidgetOf(box));
  EXPECT_EQ(WidgetOf(inFrame)->geometry(), QRect(5, 5, 50, 20));
}

TEST(WindowTest, UnloadingAWindowFromItsOwnClickIsSafe) {
  auto form = std::make_unique<ui::Window>(GuiToolkit(), "Form5");
  form->scaleMode = ui::ScaleMode::Pixels;
  ui::Label& label = form->add<ui::Label>("Label1");
  label.move(0, 0, 50, 20);
  // Destroys the form, and with it the label whose click is still being delivered, from inside the
  // mouseClick call below.
  label.onClick = [&] { form.reset(); };
  ShowAndExpose(*form);
  // Taken before the click, since `form` is null afterwards.
  const QPointer<QWidget> widget = WidgetOf(*form);
  QTest::mouseClick(WidgetOf(label), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(form, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return widget.isNull(); })) << "its widget goes later, without a crash";
}

TEST(WindowTest, ClosingFromTheFrameHidesTheWindow) {
  ui::Window lesson(GuiToolkit(), "Form1");
  ui::Window menu(GuiToolkit(), "Form2");
  menu.caption = "Menu";
  ShowAndExpose(lesson);
  ShowAndExpose(menu);
  // QWidget::close() sends the same close event as the title bar's button. The ui::Window object
  // lives on and must report itself hidden, while the other window stays up.
  WidgetOf(menu)->close();
  EXPECT_FALSE(menu.visible());
  EXPECT_FALSE(WidgetOf(menu)->isVisible());
  EXPECT_TRUE(WidgetOf(lesson)->isVisible());
  EXPECT_FALSE(GuiRuntime().toolkit().endRequested());  // a window is still on screen
}

}  // namespace
}  // namespace quenlory::testing
