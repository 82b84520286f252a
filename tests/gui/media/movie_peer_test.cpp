// The SVG movie peer: ready state, buttons under the mouse, the player's
// menu, the background and the animation's restart.
#include <string>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/qt/svg_movie_player.h"
#include "tests/gui/media/media_fixture.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

constexpr char kButtons[] = "C:\\media\\movies\\buttons.svg";

struct ReadyCase : Case {
  std::string movie;
  int readyState;
};

class MovieReadyState : public MediaTest, public ::testing::WithParamInterface<ReadyCase> {};

// The state is read straight after the assignment, with no turn of the event loop between, so the
// player has to load and judge the file within the assignment itself.
TEST_P(MovieReadyState, IsFourForAMovieThatParsedAndThreeOtherwise) {
  ui::Movie& movie = addMovie("Flash1", 0, 0, 200, 100);
  movie.movie = GetParam().movie;
  EXPECT_EQ(movie.readyState(), GetParam().readyState);
}

// State 3 covers every way of having no usable movie: no such file, broken SVG, another kind of
// file, a drive the fixture does not map, and an empty name. The second case needs the file found
// whatever the letter case of its path.
INSTANTIATE_TEST_SUITE_P(Files, MovieReadyState,
                         ::testing::Values(ReadyCase{{"Good"}, kButtons, 4},
                                           ReadyCase{{"OtherLetterCase"}, "c:\\MEDIA\\Movies\\BUTTONS.SVG", 4},
                                           ReadyCase{{"Missing"}, "C:\\media\\movies\\fpage.swf", 3},
                                           ReadyCase{{"Broken"}, "C:\\media\\movies\\broken.svg", 3},
                                           ReadyCase{{"NotSvg"}, "C:\\media\\pages\\word1.htm", 3},
                                           ReadyCase{{"NoDrive"}, "Q:\\movies\\buttons.svg", 3},
                                           ReadyCase{{"None"}, "", 3}),
                         CaseName());

// The 17 MiB of spaces sit inside an XML comment, so the file is still well-formed SVG and its
// size is what has to make it fail.
TEST_F(MediaTest, AMovieFileTooLargeToBeAMovieIsNotRead) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><!--)";
  svg.append(17 * 1024 * 1024, ' ');
  svg += "--></svg>";
  driveC.write("media/movies/huge.svg", svg);
  ui::Movie& movie = addMovie("Flash1", 0, 0, 200, 100);
  movie.movie = "C:\\media\\movies\\huge.svg";
  EXPECT_EQ(movie.readyState(), 3);
}

// The first check matters: without a movie loaded beforehand, state 3 would not show that the old
// one was dropped.
TEST_F(MediaTest, AMissingMovieReplacesALoadedOne) {
  ui::Movie& movie = addMovie("Flash1", 0, 0, 200, 100);
  movie.movie = kButtons;
  ASSERT_EQ(movie.readyState(), 4);
  movie.movie = "C:\\media\\movies\\gone.svg";
  EXPECT_EQ(movie.readyState(), 3);
}

// The 200 x 100 drawing in a 400 x 300 movie: twice its size, centred, so
// drawing point (x, y) is widget point (2x, 50 + 2y).
struct ClickCase : Case {
  // May lie outside the drawing: y = -10 becomes widget row 50 - 20 = 30, inside the 50-pixel
  // margin above it.
  QPointF drawingPoint;
  std::vector<std::string> commands;
};

class MovieButtons : public MediaTest, public ::testing::WithParamInterface<ClickCase> {};

// The handler is set before the movie is loaded and gathers every command, so a click that sent
// two, or one too many, fails as well as a click that sent the wrong one.
TEST_P(MovieButtons, AClickSendsTheCommandOfTheTopmostButtonUnderIt) {
  ui::Movie& movie = addMovie("F1", 0, 0, 400, 300);
  std::vector<std::string> commands;
  movie.onFSCommand = [&](const std::string& command, const std::string& args) {
    commands.push_back(command);
    EXPECT_EQ(args, "");
  };
  movie.movie = kButtons;
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  ASSERT_NE(player, nullptr);
  const QPointF p = GetParam().drawingPoint;
  QTest::mouseClick(player, Qt::LeftButton, {}, QPoint(int(2 * p.x()), int(50 + 2 * p.y())));
  EXPECT_EQ(commands, GetParam().commands);
}

// The points (160, 40) and (180, 20) land on widget points (320, 130) and (360, 90). The first
// expects "under" and the second only "over", so where buttons overlap the lower one must stay
// silent.
INSTANTIATE_TEST_SUITE_P(Points, MovieButtons,
                         ::testing::Values(ClickCase{{"PlainButton"}, {25, 25}, {"left"}},
                                           ClickCase{{"InsideATranslatedGroup"}, {115, 65}, {"Exit"}},
                                           ClickCase{{"WhereTheGroupWouldBeUntranslated"}, {15, 15}, {"left"}},
                                           ClickCase{{"WithItsOwnTransform"}, {60, 70}, {"print"}},
                                           ClickCase{{"LowerOfTwo"}, {160, 40}, {"under"}},
                                           ClickCase{{"WhereTwoOverlap"}, {180, 20}, {"over"}},
                                           ClickCase{{"ElementWithoutCommand"}, {70, 20}, {}},
                                           ClickCase{{"Background"}, {5, 95}, {}},
                                           ClickCase{{"MarginAboveTheDrawing"}, {100, -10}, {}}),
                         CaseName());

// Widget points (50, 100) and (230, 180) are drawing points (25, 25) and (115, 65), both of which
// send a command when clicked in the cases above. Neither may send one here.
TEST_F(MediaTest, AButtonSendsOnlyWhenReleasedOverTheButtonItWasPressedOn) {
  ui::Movie& movie = addMovie("F1", 0, 0, 400, 300);
  int commands = 0;
  movie.onFSCommand = [&](const std::string&, const std::string&) { ++commands; };
  movie.movie = kButtons;
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  QTest::mousePress(player, Qt::LeftButton, {}, QPoint(50, 100));     // "left"
  QTest::mouseRelease(player, Qt::LeftButton, {}, QPoint(230, 180));  // "Exit"
  EXPECT_EQ(commands, 0);
}

// Delivers the event directly to the widget without moving the real pointer. sendEvent returns
// after the widget has handled it, so callers can check the cursor and picture at once.
void MoveMouse(QWidget& widget, QPoint to) {
  QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

// The unhovered colour is taken first, so that the last check can show the highlight is gone.
// Widget point (10, 280) is drawing point (5, 115), below the 100-high drawing, so no button lies
// there.
TEST_F(MediaTest, HoveringAButtonShowsAPointingHandAndAHighlight) {
  ui::Movie& movie = addMovie("F1", 0, 0, 400, 300);
  movie.movie = kButtons;
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  const QColor button = player->grab().toImage().pixelColor(50, 100);
  MoveMouse(*player, QPoint(50, 100));
  EXPECT_EQ(player->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_GT(player->grab().toImage().pixelColor(50, 100).lightness(), button.lightness());
  MoveMouse(*player, QPoint(10, 280));
  EXPECT_EQ(player->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(player->grab().toImage().pixelColor(50, 100), button);
}

// The property holds blue in its high byte and red in its low one: 0x00C0CDCB is red CB, green CD,
// blue C0. Row 20 is above the drawing, which starts at row 50; row 60 is already inside it.
TEST_F(MediaTest, TheBackgroundColourFillsAroundTheScaledDrawing) {
  ui::Movie& movie = addMovie("F1", 0, 0, 400, 300);
  movie.backgroundColor = 0x00C0CDCB;
  movie.movie = kButtons;
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  const QImage shot = player->grab().toImage();
  EXPECT_EQ(shot.pixelColor(200, 20), QColor(0xCB, 0xCD, 0xC0)) << "margin above the drawing";
  EXPECT_EQ(shot.pixelColor(200, 60), QColor(0xEE, 0xEE, 0xEE)) << "the drawing's own background";
  EXPECT_EQ(shot.pixelColor(50, 100), QColor(0x33, 0x66, 0x99)) << "the first button, scaled";
}

// The texts of the menu a right click opens, or none.
std::vector<QString> MenuAfterRightClick(QWidget& player) {
  std::vector<QString> texts;
  // Queued before the event is sent, because the player's menu runs its own event loop inside
  // sendEvent. The timer fires in that loop, reads the entries and closes the menu, which lets
  // sendEvent return with the texts filled in.
  QTimer::singleShot(0, [&] {
    WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions()) texts.push_back(action->text());
      menu->close();
    }
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), player.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&player, &event);
  return texts;
}

TEST_F(MediaTest, TheMenuPropertySwitchesThePlayersMenu) {
  ui::Movie& movie = addMovie("F1", 0, 0, 400, 300);
  movie.movie = kButtons;
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  EXPECT_EQ(MenuAfterRightClick(*player), (std::vector<QString>{"Play", "Loop"}));
  movie.menu = false;
  // Sent directly, not through MenuAfterRightClick: with no menu open, no inner event loop would
  // run that function's timer before it returned.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), player->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(player, &event);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Both channels are tested, so white, high in red and blue alike, counts as neither colour.
bool IsRed(const QColor& c) { return c.red() > 200 && c.blue() < 60; }
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60; }

// The movie goes from red to blue. Waiting for blue, then red, then blue again proves a restart
// wherever in its run the first look falls. After play() the centre is read without turning the
// event loop, so the first frame has to be in place when play() returns.
TEST_F(MediaTest, ALoopingMovieStartsAgainAtItsEndAndPlayRestartsOne) {
  ui::Movie& movie = addMovie("Flash2", 0, 0, 100, 100);
  movie.movie = "C:\\media\\movies\\blink.svg";
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  auto centre = [&] { return player->grab().toImage().pixelColor(50, 50); };
  ASSERT_TRUE(WaitUntil([&] { return IsBlue(centre()); }));
  ASSERT_TRUE(WaitUntil([&] { return IsRed(centre()); }));
  EXPECT_TRUE(WaitUntil([&] { return IsBlue(centre()); })) << "looping: played again";

  movie.loop = false;
  ASSERT_TRUE(WaitUntil([&] { return player->holding(); }));
  EXPECT_TRUE(IsBlue(centre())) << "not looping: held on the last frame";
  movie.play();
  EXPECT_TRUE(IsRed(centre())) << "Play starts from the first frame";
}

// How a movie that plays once is kept from the learner's sight while it runs.
struct InterruptionCase : Case {
  int hideAfterMs;       // -1: not hidden
  // Counted from the end of the wait before hiding, if there is one: 200 and 300 hide the movie at
  // about 200 ms and play it again at about 500 ms.
  int playAgainAfterMs;  // -1: not played again
};

class MovieEnd : public MediaTest, public ::testing::WithParamInterface<InterruptionCase> {};

// The bar slides from 10 down to 50: held anywhere else, its top row is not
// at 50.
TEST_P(MovieEnd, AMovieThatPlaysOnceIsHeldAtItsFinalPlace) {
  // Looping is turned off before the file is set, so the first run is already the only one. A hide
  // time of 0 also acts before loading, while later times wait until the movie is running.
  ui::Movie& movie = addMovie("Flash1", 0, 0, 100, 100);
  movie.loop = false;
  if (GetParam().hideAfterMs == 0) movie.visible = false;
  movie.movie = "C:\\media\\movies\\slide.svg";
  auto* player = widgetOf<qt::SvgMoviePlayer>(movie);
  // The case's moments in the movie's run: the times are the point.
  if (GetParam().hideAfterMs > 0) {
    QTest::qWait(GetParam().hideAfterMs);
    movie.visible = false;
  }
  if (GetParam().playAgainAfterMs >= 0) {
    QTest::qWait(GetParam().playAgainAfterMs);
    movie.play();
  }
  // The end has to be reached even while the movie is hidden, since it is shown again only after
  // this wait.
  ASSERT_TRUE(WaitUntil([&] { return player->holding(); }));
  QTest::qWait(400);  // a window hidden through the end is shown a while later, as a learner's is
  movie.visible = true;
  // The sampled rows sit just inside and just outside a bar covering rows 50 to 59. A bar held at
  // 47 would colour row 48 and leave row 58 white; one held at 53 would leave row 51 white and
  // colour row 61.
  const QImage shot = player->grab().toImage();
  EXPECT_TRUE(IsBlue(shot.pixelColor(50, 51))) << "the bar's top row";
  EXPECT_EQ(shot.pixelColor(50, 48), QColor(Qt::white)) << "above the bar";
  EXPECT_TRUE(IsBlue(shot.pixelColor(50, 58))) << "the bar's bottom row";
  EXPECT_EQ(shot.pixelColor(50, 61), QColor(Qt::white)) << "below the bar";
}

// The cases cover a run that is watched throughout, one hidden from the start or part way, and one
// restarted in view or while hidden. All must end with the same picture.
INSTANTIATE_TEST_SUITE_P(Interruptions, MovieEnd,
                         ::testing::Values(InterruptionCase{{"Seen"}, -1, -1},
                                           InterruptionCase{{"LoadedHidden"}, 0, -1},
                                           InterruptionCase{{"HiddenPartWay"}, 300, -1},
                                           InterruptionCase{{"PlayedAgainPartWay"}, -1, 400},
                                           InterruptionCase{{"PlayedAgainWhileHidden"}, 200, 300}),
                         CaseName());

}  // namespace
}  // namespace quenlory::testing
