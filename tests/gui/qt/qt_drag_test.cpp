// Drags run on the source label's own mouse events, as a user's do: press
// on the label, moves, release over the target.
#include <vector>

#include <QRubberBand>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

// One drag-over call on an answer. The source is kept as an address to compare with the expected
// label, not to read through.
struct Over {
  int index;
  const ui::Control* source;
  ui::DragState state;
};
struct Drop {
  int index;
  const ui::Control* source;
};

// The exercise board's shape: questions on the right that drag, answers on
// the left that take drops.
class DragTest : public ::testing::Test {
 protected:
  // The handlers are in place before the window is shown, and each test starts from this one
  // layout. Moves are in pixels, but width and height are in twips, hence the factor that gives
  // 400 x 200 pixels.
  DragTest() {
    form.scaleMode = ui::ScaleMode::Pixels;
    form.width = 400 * ui::TWIPS_PER_PIXEL;
    form.height = 200 * ui::TWIPS_PER_PIXEL;
    ui::Label& q = questions.design(0);
    q.move(250, 10, 80, 30);
    q.dragMode = ui::DragMode::Automatic;
    answers.design(0).move(10, 10, 80, 30);
    ui::Label& a1 = answers.load(1);
    a1.move(10, 100, 80, 30);
    a1.visible = true;
    answers.onDragOver = [this](int i, ui::Control& s, int, int, ui::DragState st) { overs.push_back({i, &s, st}); };
    answers.onDragDrop = [this](int i, ui::Control& s, int x, int y) {
      drops.push_back({i, &s});
      dropX = x;
      dropY = y;
    };
    form.onDragDrop = [this](ui::Control& s, int, int) { windowDrops.push_back(&s); };
    ShowAndExpose(form);
  }

  // A point of `target` (its own coordinates) in the source's coordinates.
  QPoint inSource(const ui::Control& target, QPoint p) const {
    // The way goes through screen coordinates because the two labels are siblings. Point (20, 12)
    // of the answer at (10, 100) is (30, 112) in the window, so (-220, 102) seen from the question
    // at (250, 10).
    return WidgetOf(questions[0])->mapFromGlobal(WidgetOf(target)->mapToGlobal(p));
  }
  QPoint inSource(QPoint windowPoint) const {
    return WidgetOf(questions[0])->mapFromGlobal(WidgetOf(form)->mapToGlobal(windowPoint));
  }
  // Every event goes to the source, even for points outside it, as Qt keeps sending the mouse to
  // the widget that was pressed. The path must not be empty: its last point is also where the
  // button is released.
  void drag(const std::vector<QPoint>& path) {
    QWidget* source = WidgetOf(questions[0]);
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
    for (const QPoint& p : path) QTest::mouseMove(source, p);
    QTest::mouseRelease(source, Qt::LeftButton, {}, path.back());
  }

  // The order of these members matters: both arrays take the form when they are built, so it must
  // come before them, and it outlives them.
  ui::Window form{GuiToolkit(), "FrmSpecial"};
  ui::ControlArray<ui::Label> questions{form, "lRight"};
  ui::ControlArray<ui::Label> answers{form, "lLeft"};
  std::vector<Over> overs;
  std::vector<Drop> drops;
  std::vector<const ui::Control*> windowDrops;
  int dropX = -1, dropY = -1;
};

// The two points differ so that dropX and dropY show the place of the release, in the answer's own
// coordinates, and not the point of entry.
TEST_F(DragTest, DropOnAnAnswerNamesItsIndexAndTheDraggedQuestion) {
  drag({inSource(answers[1], {10, 10}), inSource(answers[1], {20, 12})});
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].index, 1);
  EXPECT_EQ(drops[0].source, &questions[0]);
  EXPECT_EQ(dropX, 20);
  EXPECT_EQ(dropY, 12);
  EXPECT_TRUE(windowDrops.empty());
}

// Three moves make four calls: the move from answer 0 to answer 1 raises Leave on the old one and
// then Enter on the new one. The release adds a drop but no further drag-over.
TEST_F(DragTest, DragOverEntersMovesOverAndLeaves) {
  drag({inSource(answers[0], {10, 10}), inSource(answers[0], {12, 10}), inSource(answers[1], {10, 10})});
  ASSERT_EQ(overs.size(), 4u);
  const ui::DragState expected[] = {ui::DragState::Enter, ui::DragState::Over, ui::DragState::Leave,
                                    ui::DragState::Enter};
  const int indices[] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < overs.size(); ++i) {
    EXPECT_EQ(overs[i].state, expected[i]) << i;
    EXPECT_EQ(overs[i].index, indices[i]) << i;
    EXPECT_EQ(overs[i].source, &questions[0]) << i;
  }
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].index, 1);
}

// The point (200, 150) lies between the answers, which end before x = 90, and the question, which
// begins at x = 250.
TEST_F(DragTest, DropOnTheBackgroundGoesToTheWindow) {
  drag({inSource(QPoint(200, 150))});
  EXPECT_TRUE(drops.empty());
  ASSERT_EQ(windowDrops.size(), 1u);
  EXPECT_EQ(windowDrops[0], &questions[0]);
}

// Nothing here sets dragMode on the new element, so it drags only if load gives it element 0's
// Automatic. The drag is spelled out because drag() starts from questions[0].
TEST_F(DragTest, ARunTimeElementDragsLikeElementZero) {
  ui::Label& q1 = questions.load(1);
  q1.move(250, 100, 80, 30);
  q1.visible = true;
  QWidget* source = WidgetOf(q1);
  ASSERT_NE(source, nullptr);
  const QPoint target = source->mapFromGlobal(WidgetOf(answers[0])->mapToGlobal(QPoint(5, 5)));
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(source, target);
  QTest::mouseRelease(source, Qt::LeftButton, {}, target);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].index, 0);
  EXPECT_EQ(drops[0].source, &q1);
}

// The label goes while its own mouse release is still being handled, so its widget has to last
// until that event is done. This handler replaces the fixture's, which leaves drops empty.
TEST_F(DragTest, ADropHandlerMayUnloadTheDraggedLabel) {
  ui::Label& q1 = questions.load(1);
  q1.move(250, 100, 80, 30);
  q1.visible = true;
  answers.onDragDrop = [this](int, ui::Control&, int, int) { questions.unload(1); };
  QWidget* source = WidgetOf(q1);
  // Fetched before the drag, since neither q1 nor its widget can be relied on after the drop.
  QWidget* window = source->window();
  const QPoint target = source->mapFromGlobal(WidgetOf(answers[0])->mapToGlobal(QPoint(5, 5)));
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(source, target);
  QTest::mouseRelease(source, Qt::LeftButton, {}, target);
  EXPECT_FALSE(questions.contains(1));
  // The drag's outline goes later, without a crash.
  EXPECT_TRUE(WaitUntil([&] { return window->findChildren<QRubberBand*>().isEmpty(); }));
}

// The row keeps its default dragMode, so the call in its handler is what starts the drag. The
// right button raises the mouse-down too but starts none, which leaves a single drop.
TEST_F(DragTest, AManualModeLabelDragsWhenItsMouseDownBeginsTheDrag) {
  ui::Label& row = form.add<ui::Label>("lRow");
  row.move(250, 150, 80, 30);
  std::vector<ui::MouseButton> downs;
  row.onMouseDown = [&](ui::MouseButton b, int, int) {
    downs.push_back(b);
    if (b == ui::MouseButton::Left) row.drag();
  };
  QWidget* source = WidgetOf(row);
  QTest::mousePress(source, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseRelease(source, Qt::RightButton, {}, QPoint(5, 5));
  const QPoint target = source->mapFromGlobal(WidgetOf(answers[0])->mapToGlobal(QPoint(5, 5)));
  QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(source, target);
  QTest::mouseRelease(source, Qt::LeftButton, {}, target);
  EXPECT_EQ(downs, std::vector<ui::MouseButton>({ui::MouseButton::Right, ui::MouseButton::Left}));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].source, &row);
}

// The picture covers x 120 to 179 and y 100 to 159, clear of the labels. The drop it takes must
// not reach the window as well.
TEST_F(DragTest, APictureTakesDragOverAndTheDrop) {
  ui::Picture& picture = form.add<ui::Picture>("Image1");
  picture.move(120, 100, 60, 60);
  std::vector<ui::DragState> pictureOvers;
  std::vector<const ui::Control*> pictureDrops;
  picture.onDragOver = [&](ui::Control&, int, int, ui::DragState st) { pictureOvers.push_back(st); };
  picture.onDragDrop = [&](ui::Control& s, int, int) { pictureDrops.push_back(&s); };
  drag({inSource(picture, {10, 10}), inSource(picture, {20, 20})});
  EXPECT_EQ(pictureOvers, std::vector<ui::DragState>({ui::DragState::Enter, ui::DragState::Over}));
  EXPECT_EQ(pictureDrops, std::vector<const ui::Control*>({&questions[0]}));
  EXPECT_TRUE(windowDrops.empty());
}

TEST_F(DragTest, TheWindowsBackgroundTakesDragOver) {
  std::vector<ui::DragState> windowOvers;
  form.onDragOver = [&](ui::Control&, int, int, ui::DragState st) { windowOvers.push_back(st); };
  drag({inSource(QPoint(200, 150)), inSource(QPoint(210, 150))});
  EXPECT_EQ(windowOvers, std::vector<ui::DragState>({ui::DragState::Enter, ui::DragState::Over}));
  EXPECT_EQ(windowDrops.size(), 1u);
}

}  // namespace
}  // namespace quenlory::testing
