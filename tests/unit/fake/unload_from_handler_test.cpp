// A handler may unload the window whose event it is handling, as the
// exercise board's "Exit" does from inside its modal showing: what raised
// the event and the handler itself must not touch the unloaded window or
// the handler's own (destroyed) std::function afterwards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

// A form: its window and its controls, destroyed together.
struct Board {
  explicit Board(ui::Toolkit& toolkit) : window(toolkit, "FrmSpecial") {
    answers.design(0);
    timer.interval = 100;
  }
  ui::Window window;
  ui::Browser& browser = window.add<ui::Browser>("WB1");
  ui::Movie& movie = window.add<ui::Movie>("F1");
  ui::Timer& timer = window.add<ui::Timer>("Timer1");
  ui::Label& question = window.add<ui::Label>("lRight");
  ui::ControlArray<ui::Label> answers{window, "lLeft"};
};

class UnloadFromHandler : public WindowTest {
 protected:
  // A handler that unloads the board, then records, reading its own
  // captures after the unload: raised in place, its closure is gone by then.
  std::function<void()> unloadThenRecord(std::string what) {
    return [this, what] {
      board.reset();
      events.push_back(what);
    };
  }
  std::unique_ptr<Board> board = std::make_unique<Board>(toolkit);
  std::vector<std::string> events;
};

struct UnloadCase : Case {
  // Sets the handler that unloads on the board and raises its event.
  std::function<void(fake::FakeToolkit&, Board&, std::function<void()>)> raise;
};

class UnloadFromEachEvent : public UnloadFromHandler, public ::testing::WithParamInterface<UnloadCase> {
 protected:
  void raiseIt() { GetParam().raise(toolkit, *board, unloadThenRecord(GetParam().what)); }
};

TEST_P(UnloadFromEachEvent, EndsTheEventWithTheBoardGone) {
  raiseIt();
  EXPECT_EQ(events, std::vector<std::string>{GetParam().what});
  EXPECT_EQ(board, nullptr);
  EXPECT_EQ(toolkit.window("FrmSpecial"), nullptr);
  toolkit.advance(1000);
  toolkit.runPending();
}

TEST_P(UnloadFromEachEvent, EndsTheBoardsModalShowing) {
  toolkit.onModal = [this](ui::Window&) { raiseIt(); };
  board->window.showModal();
  EXPECT_EQ(events, std::vector<std::string>{GetParam().what});
  EXPECT_EQ(toolkit.window("FrmSpecial"), nullptr);
  EXPECT_TRUE(toolkit.zOrder().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Events, UnloadFromEachEvent,
    ::testing::Values(UnloadCase{{"movie command"},
                                 [](fake::FakeToolkit& tk, Board& b, std::function<void()> h) {
                                   b.movie.onFSCommand = [h](const std::string&, const std::string&) { h(); };
                                   tk.sendCommand(b.movie, "Exit", "");
                                 }},
                      UnloadCase{{"link click"},
                                 [](fake::FakeToolkit& tk, Board& b, std::function<void()> h) {
                                   b.browser.onBeforeNavigate2 = [h](const std::string&, bool&) { h(); };
                                   tk.clickLink(b.browser, "exit.htm");
                                 }},
                      UnloadCase{{"program navigation"},
                                 [](fake::FakeToolkit& tk, Board& b, std::function<void()> h) {
                                   b.browser.onDocumentComplete = [h](const std::string&) { h(); };
                                   b.browser.navigate2("exit.htm");
                                   tk.deliverNavigations();
                                 }},
                      UnloadCase{{"timer tick"},
                                 [](fake::FakeToolkit& tk, Board& b, std::function<void()> h) {
                                   b.timer.onTimer = h;
                                   tk.advance(100);
                                 }},
                      UnloadCase{{"array element click"},
                                 [](fake::FakeToolkit&, Board& b, std::function<void()> h) {
                                   b.answers.onClick = [h](int) { h(); };
                                   ui::Raise(b.answers[0].onClick);
                                 }},
                      UnloadCase{{"drop"},
                                 [](fake::FakeToolkit& tk, Board& b, std::function<void()> h) {
                                   b.question.dragMode = ui::DragMode::Automatic;
                                   b.answers.onDragDrop = [h](int, ui::Control&, int, int) { h(); };
                                   tk.drag(b.question, &b.answers[0], 5, 5);
                                 }}),
    CaseName());

}  // namespace
}  // namespace quenlory::testing
