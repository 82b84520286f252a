// The browser and movie peers inside a real window on the Qt toolkit: placed
// in the window's twips, their events raised through the window's controls.
// (The peers' own behaviour has its tests in tests/gui/media.)
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "platform/api/file_system.h"
#include "platform/api/ui/window.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/svg_movie_player.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

class MediaWindowTest : public ::testing::Test {
 protected:
  MediaWindowTest() {
    browser.move(150, 300, 4500, 3000);  // 10, 20, 300 x 200 pixels
    movie.move(4800, 300, 3000, 1200);   // 320, 20, 200 x 80: the drawing's own size
    movie.movie = data + "movie.svg";
    movie.onFSCommand = [this](const std::string& command, const std::string&) { commands.push_back(command); };
    GuiToolkit().setPageReach({.folders = {data}});
    ShowAndExpose(form);
  }

  const std::string data = GuiRuntime().services().files.windowsPath(QUENLORY_GUI_DATA) + "\\";
  ui::Window form{GuiToolkit(), "Form1"};
  ui::Browser& browser = form.add<ui::Browser>("WB1");
  ui::Movie& movie = form.add<ui::Movie>("Flash1");
  std::vector<std::string> commands;
};

TEST_F(MediaWindowTest, ControlsSitWhereTheirTwipsSay) {
  EXPECT_EQ(WidgetOf(form)->findChild<QWebEngineView*>()->geometry(), QRect(10, 20, 300, 200));
  EXPECT_EQ(WidgetOf(form)->findChild<qt::SvgMoviePlayer*>()->geometry(), QRect(320, 20, 200, 80));
}

// Labels loaded at run time over the browser and the movie lie under them:
// what the pointer meets there is the browser's or the movie's widget.
TEST_F(MediaWindowTest, ALabelLoadedAtRunTimeLiesUnderTheBrowserAndTheMovie) {
  form.width = 9000;  // 600 pixels: room for the movie
  ui::ControlArray<ui::Label> labels{form, "lblRow"};
  labels.design(0).move(0, 0, 9000, 600);  // across both, 40 pixels high
  ui::Label& loaded = labels.load(1);
  loaded.visible = true;
  QWidget* top = WidgetOf(form);
  QWidget* view = top->findChild<QWebEngineView*>();
  QWidget* player = top->findChild<qt::SvgMoviePlayer*>();
  const auto isOrIn = [](QWidget* hit, QWidget* w) { return hit != nullptr && (hit == w || w->isAncestorOf(hit)); };
  EXPECT_TRUE(isOrIn(top->childAt(QPoint(50, 30)), view));
  EXPECT_TRUE(isOrIn(top->childAt(QPoint(400, 30)), player));
  EXPECT_EQ(top->childAt(QPoint(315, 30)), WidgetOf(loaded)) << "between them the label shows";
}

TEST_F(MediaWindowTest, AClickOnAMovieButtonRaisesFSCommand) {
  // The "open" button covers 20..100 x 20..60 of the drawing.
  QTest::mouseClick(WidgetOf(form)->findChild<qt::SvgMoviePlayer*>(), Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(commands, std::vector<std::string>{"open"});
}

// The exercise board's "Exit": a movie button whose command unloads the
// movie's own window.
TEST_F(MediaWindowTest, AMovieCommandMayUnloadItsWindow) {
  auto board = std::make_unique<ui::Window>(GuiToolkit(), "FrmSpecial");
  board->width = 6000;
  ui::Movie& exit = board->add<ui::Movie>("F1");
  exit.move(0, 0, 3000, 1200);
  exit.movie = movie.movie.get();
  exit.onFSCommand = [&](const std::string& command, const std::string&) {
    board.reset();
    commands.push_back(command);  // the handler's captures outlive the unload
  };
  ShowAndExpose(*board);
  const QPointer<QWidget> widget = WidgetOf(*board);
  QTest::mouseClick(widget->findChild<qt::SvgMoviePlayer*>(), Qt::LeftButton, {}, QPoint(60, 40));
  EXPECT_EQ(board, nullptr);
  EXPECT_EQ(commands, std::vector<std::string>{"open"});
  EXPECT_TRUE(WaitUntil([&] { return widget.isNull(); })) << "its widget goes later, without a crash";
}

TEST_F(MediaWindowTest, NavigatingToALocalPageRaisesDocumentComplete) {
  std::string completed;
  browser.onDocumentComplete = [&](const std::string& url) { completed = url; };
  browser.navigate2(data + "page.htm");
  EXPECT_TRUE(WaitUntil([&] { return !completed.empty(); }));
  EXPECT_EQ(completed, data + "page.htm");
}

// A hidden window gives back its native window, and its browser the surface
// it draws into; shown again, the browser shows the same page, not loaded
// again (the lesson index's page file is gone by then).
TEST_F(MediaWindowTest, AWindowHiddenAndShownAgainStillShowsItsPage) {
  int documents = 0;
  browser.onDocumentComplete = [&](const std::string&) { ++documents; };
  browser.navigate2(data + "page.htm");
  ASSERT_TRUE(WaitUntil([&] { return documents == 1; }));
  auto* view = WidgetAs<QWebEngineView>(browser);
  const auto showsPage = [&] {
    const QImage shot = view->grab().toImage();
    return shot.pixelColor(shot.width() - 10, shot.height() - 10) == QColor(0xff, 0xff, 0xe0);
  };
  ASSERT_TRUE(WaitUntil(showsPage, 10000));
  for (int round = 1; round <= 2; ++round) {
    form.hide();
    EXPECT_TRUE(WaitUntil([&] { return WidgetOf(form)->windowHandle() == nullptr; })) << "round " << round;
    ShowAndExpose(form);
    EXPECT_TRUE(WaitUntil(showsPage, 10000)) << "round " << round;
  }
  EXPECT_EQ(documents, 1);
}

// The exercise board's road: a link's BeforeNavigate2 cancels it and shows
// a modal window, which returns once it is hidden; the page goes on working.
TEST_F(MediaWindowTest, AModalWindowFromBeforeNavigate2ReturnsFiveTimesInARow) {
  ui::Window board{GuiToolkit(), "FrmSpecial"};
  board.borderStyle = ui::WindowBorder::FixedDialog;
  ui::Timer& closing = board.add<ui::Timer>("Timer1");
  closing.interval = 50;
  closing.enabled = false;
  closing.onTimer = [&] {
    closing.enabled = false;
    board.hide();
  };
  std::vector<std::string> steps;
  browser.onBeforeNavigate2 = [&](const std::string& url, bool& cancel) {
    if (url != data + "exercise_j_1.htm") return;
    cancel = true;
    closing.enabled = true;
    steps.push_back("shown");
    board.showModal();
    steps.push_back("returned");
  };
  std::string completed;
  browser.onDocumentComplete = [&](const std::string& url) { completed = url; };
  for (std::size_t round = 1; round <= 5; ++round) {
    browser.navigate2(data + "exercise_j_1.htm");
    ASSERT_TRUE(WaitUntil([&] { return steps.size() == 2 * round; })) << "round " << round;
    EXPECT_EQ(steps.back(), "returned");
    EXPECT_FALSE(board.visible());
  }
  EXPECT_TRUE(completed.empty());  // every one of them was cancelled
  browser.navigate2(data + "page.htm");
  EXPECT_TRUE(WaitUntil([&] { return completed == data + "page.htm"; }));
}

// A toolkit without a media backend (the installer's, the indicator's) makes
// no web view, movie or sound player: such controls exist and do nothing.
TEST(ToolkitWithoutMedia, GivesBrowsersMoviesAndSoundNoPeer) {
  qt::QtToolkit plain(GuiRuntime().services().files, GuiRuntime().display());
  ui::Window form{plain, "FormPlain"};
  ui::Browser& browser = form.add<ui::Browser>("WB1");
  ui::Movie& movie = form.add<ui::Movie>("Flash1");
  ui::SoundPlayer& sound = form.add<ui::SoundPlayer>("mp1");
  ShowAndExpose(form);
  EXPECT_EQ(browser.peer(), nullptr);
  EXPECT_EQ(movie.peer(), nullptr);
  EXPECT_EQ(sound.peer(), nullptr);
  browser.navigate2("C:\\page.htm");
  movie.play();
  sound.open("C:\\sound.wav");
  EXPECT_EQ(WidgetOf(form)->findChild<QWebEngineView*>(), nullptr);
}

}  // namespace
}  // namespace quenlory::testing
