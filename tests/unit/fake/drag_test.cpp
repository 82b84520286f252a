// The fake's scripted drag: the press (an automatic-mode label drags at
// once, a manual-mode one when its MouseDown calls Drag), drag-over on the
// target, the drop; on labels, pictures and the window's background.
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using Events = std::vector<std::string>;

// The switch has no default, which lets a compiler warn about an enumerator without a case. The
// "?" is for a value outside the enumeration.
const char* StateName(ui::DragState s) {
  switch (s) {
    case ui::DragState::Enter: return "enter";
    case ui::DragState::Over: return "over";
    case ui::DragState::Leave: return "leave";
  }
  return "?";
}

// The exercise board's shape: questions that drag, answers and a picture
// that take drops.
class FakeDragBase : public WindowTest {
 protected:
  // The controls are set up by the member initializers below, which run before this body, so the
  // handlers can be attached here. The question measures 40 by 20, and the scripted press lands at
  // its centre in its own coordinates: the "20,10" of the expected "down" events.
  FakeDragBase() {
    question.move(100, 0, 40, 20);
    // Creates element 0, which the tests index as answers[0].
    answers.design(0);
    answers.onDragOver = [this](int i, ui::Control& s, int x, int y, ui::DragState st) {
      record("over answer " + std::to_string(i), s, x, y, StateName(st));
    };
    answers.onDragDrop = [this](int i, ui::Control& s, int x, int y) {
      record("drop answer " + std::to_string(i), s, x, y, "");
    };
    picture.onDragOver = [this](ui::Control& s, int x, int y, ui::DragState st) {
      record("over picture", s, x, y, StateName(st));
    };
    picture.onDragDrop = [this](ui::Control& s, int x, int y) { record("drop picture", s, x, y, ""); };
    form.onDragOver = [this](ui::Control& s, int x, int y, ui::DragState st) {
      record("over window", s, x, y, StateName(st));
    };
    form.onDragDrop = [this](ui::Control& s, int x, int y) { record("drop window", s, x, y, ""); };
    // A manual drag starts from inside this handler. An automatic one does not raise MouseDown at
    // all, so a "down" entry in an automatic case would be an error.
    question.onMouseDown = [this](ui::MouseButton b, int x, int y) {
      events.push_back("down " + std::to_string(static_cast<int>(b)) + " " + std::to_string(x) + "," +
                       std::to_string(y));
      if (beginInMouseDown) question.drag();
    };
  }
  // An empty state adds no second blank, so a drop reads "drop answer 0 5,6 from lRight" and a
  // drag-over "over answer 0 enter 5,6 from lRight". The cases compare these strings exactly.
  void record(const std::string& what, const ui::Control& source, int x, int y, const std::string& state) {
    events.push_back(what + " " + state + (state.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y) +
                     " from " + source.displayName());
  }

  ui::Label& question = form.add<ui::Label>("lRight");
  ui::ControlArray<ui::Label> answers{form, "lLeft"};
  ui::Picture& picture = form.add<ui::Picture>("Image1");
  Events events;
  // Read when the press arrives and not when the handler is attached, so a test can set it after
  // the fixture is built.
  bool beginInMouseDown = false;
};

// The events list is the complete expected sequence, so an extra or reordered event fails a case
// just as a missing one does.
struct DragCase : Case {
  ui::DragMode mode;
  bool beginInMouseDown;
  const char* target;  // "answer", "picture" or "window"
  bool dropped;
  Events events;
};

class FakeDrag : public FakeDragBase, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FakeDrag, RaisesThePressTheDragOverAndTheDrop) {
  const DragCase& c = GetParam();
  question.dragMode = c.mode;
  beginInMouseDown = c.beginInMouseDown;
  const std::string target = c.target;
  // Stays null for "window": a null target puts the drag over the form's background, where the
  // form's own handlers answer.
  ui::Control* on = nullptr;
  if (target == "answer") on = &answers[0];
  if (target == "picture") on = &picture;
  EXPECT_EQ(toolkit.drag(question, on, 5, 6), c.dropped);
  EXPECT_EQ(events, c.events);
}

// A completed drag raises Enter, then Over at the same point, then the drop. In the last case
// MouseDown does not call drag, so the press is the whole script and the result is false.
INSTANTIATE_TEST_SUITE_P(
    Drags, FakeDrag,
    ::testing::Values(DragCase{{"automatic on a label"},
                               ui::DragMode::Automatic,
                               false,
                               "answer",
                               true,
                               {"over answer 0 enter 5,6 from lRight", "over answer 0 over 5,6 from lRight",
                                "drop answer 0 5,6 from lRight"}},
                      DragCase{{"automatic on a picture"},
                               ui::DragMode::Automatic,
                               false,
                               "picture",
                               true,
                               {"over picture enter 5,6 from lRight", "over picture over 5,6 from lRight",
                                "drop picture 5,6 from lRight"}},
                      DragCase{{"automatic on the background"},
                               ui::DragMode::Automatic,
                               false,
                               "window",
                               true,
                               {"over window enter 5,6 from lRight", "over window over 5,6 from lRight",
                                "drop window 5,6 from lRight"}},
                      DragCase{{"manual, begun in MouseDown"},
                               ui::DragMode::Manual,
                               true,
                               "answer",
                               true,
                               {"down 1 20,10", "over answer 0 enter 5,6 from lRight",
                                "over answer 0 over 5,6 from lRight", "drop answer 0 5,6 from lRight"}},
                      DragCase{{"manual, not begun"}, ui::DragMode::Manual, false, "answer", false, {"down 1 20,10"}}),
    CaseName());

// Shares the controls and recording handlers but takes no parameter, as each test here replaces a
// handler to interfere with a running drag.
class FakeDragEnds : public FakeDragBase {};

// The replaced drag-over handler records nothing, but the drop handler from the fixture is still
// attached. An empty list therefore shows that no drop was raised.
TEST_F(FakeDragEnds, CancelInDragOverDropsNothing) {
  question.dragMode = ui::DragMode::Automatic;
  answers.onDragOver = [this](int, ui::Control&, int, int, ui::DragState) { question.drag(ui::DragAction::Cancel); };
  EXPECT_FALSE(toolkit.drag(question, &answers[0], 5, 6));
  EXPECT_TRUE(events.empty());
}

// End is called during the first drag-over, so the Over step is skipped and the drop follows Enter
// directly. Unlike Cancel, this counts as a completed drop and returns true.
TEST_F(FakeDragEnds, EndInDragOverDropsAtOnce) {
  question.dragMode = ui::DragMode::Automatic;
  answers.onDragOver = [this](int, ui::Control& s, int x, int y, ui::DragState st) {
    record("over", s, x, y, StateName(st));
    question.drag(ui::DragAction::End);
  };
  EXPECT_TRUE(toolkit.drag(question, &answers[0], 5, 6));
  EXPECT_EQ(events, Events({"over enter 5,6 from lRight", "drop answer 0 5,6 from lRight"}));
}

// The target is destroyed inside its own drag-over handler, so the drag must notice this before
// going on to Over or the drop. The fixture's drop handler would have recorded an entry had it
// been raised.
TEST_F(FakeDragEnds, UnloadingTheTargetInDragOverEndsTheDrag) {
  answers.load(1);
  question.dragMode = ui::DragMode::Automatic;
  answers.onDragOver = [this](int i, ui::Control&, int, int, ui::DragState) { answers.unload(i); };
  EXPECT_FALSE(toolkit.drag(question, &answers[1], 5, 6));
  EXPECT_FALSE(answers.contains(1));
  EXPECT_TRUE(events.empty());
}

// The source is gone by the time drag returns, so row1 dangles from then on and the check asks the
// array by index instead. Row 1 is given no drag mode of its own: it drags at once because it was
// loaded after row 0 was set to Automatic.
TEST_F(FakeDragEnds, ADropHandlerMayUnloadTheSource) {
  ui::ControlArray<ui::Label> rows(form, "lRow");
  rows.design(0).dragMode = ui::DragMode::Automatic;
  ui::Label& row1 = rows.load(1);
  rows.onDragDrop = [&](int, ui::Control& s, int, int) { rows.unload(s.index()); };
  EXPECT_TRUE(toolkit.drag(row1, &rows[0], 1, 1));
  EXPECT_FALSE(rows.contains(1));
}

}  // namespace
}  // namespace quenlory::testing
