// The menu window: its movie, which closes it, and the click on its frame.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"

namespace quenlory::testing {
namespace {

// Opens the menu window from a page's toolbar and checks what closes it and what a click on its
// frame moves. Closing only hides the window, and the next opening shows the same object, so the
// movie is neither set nor started again. The tests reach the window through menu(), which relies
// on the load that SetUp asserts.
class MenuWindowTest : public CourseTest {
 protected:
  void SetUp() override {
    openFirstPage();
    toolbar("menu");
    ASSERT_TRUE(program.Form2.loaded());
  }
  velmor::Form2& menu() { return program.Form2.get(); }
  void menuCommand(const std::string& c) { fakes.toolkit.sendCommand(menu().Flash1, c, ""); }
  // Counts writes and not values, so setting the same movie path a second time would be noticed.
  long movieWrites() const {
    return std::count(fakes.toolkit.writes().begin(), fakes.toolkit.writes().end(),
                      fake::PropertyWrite{"Form2", "Flash1", ui::Prop::Movie});
  }
};

TEST_F(MenuWindowTest, LoadPlaysTheMenuMovieWithThePlayersDefaults) {
  EXPECT_EQ(menu().Flash1.movie.get(), "C:\\Quenlory\\Data\\New\\index.dll");
  EXPECT_EQ(fakes.toolkit.playCount(menu().Flash1), 1);
  // Only the write log can show this: a property set to its default value reads the same as one
  // left alone.
  EXPECT_FALSE(fakes.toolkit.wasWritten("Form2", "Flash1", ui::Prop::Loop));
  EXPECT_FALSE(fakes.toolkit.wasWritten("Form2", "Flash1", ui::Prop::Menu));
}

TEST_F(MenuWindowTest, CloseHidesTheWindowAndShowingItAgainKeepsTheMovie) {
  const velmor::Form2* first = &menu();
  menuCommand("close");
  EXPECT_FALSE(menu().window.visible());
  EXPECT_EQ(fakes.toolkit.zOrder(), std::vector<std::string>{"Form1"});

  toolbar("menu");

  EXPECT_EQ(&menu(), first);
  EXPECT_TRUE(menu().window.visible());
  // The opening in SetUp is the first of the two.
  EXPECT_EQ(fakes.toolkit.showCount(menu().window), 2);
  EXPECT_EQ(fakes.toolkit.playCount(menu().Flash1), 1) << "not loaded again";
  EXPECT_EQ(movieWrites(), 1);
}

TEST_F(MenuWindowTest, OnlyTheExactCloseCommandCloses) {
  for (const char* c : {"Close", "CLOSE", "close ", "", "open", "menu"}) {
    menuCommand(c);
    EXPECT_TRUE(menu().window.visible()) << '"' << c << '"';
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(MenuWindowTest, AClickOnTheFrameMovesTheMovieRightOfTheContainersEdge) {
  velmor::Form2& f = menu();
  // Makes sure that the click has something to move: the movie goes from -700 to 700.
  ASSERT_EQ(f.Flash1.left.get(), -700);

  ui::Raise(f.Image2.onClick);

  EXPECT_EQ((std::vector<int>{f.Flash1.left, f.Flash1.top, f.Flash1.width, f.Flash1.height}),
            (std::vector<int>{700, 0, 11895, 7875}));
  EXPECT_EQ((std::vector<int>{f.Picture1.left, f.Picture1.top, f.Picture1.width, f.Picture1.height}),
            (std::vector<int>{840, 420, 10540, 7935}));
  EXPECT_TRUE(f.window.visible());
}

}  // namespace
}  // namespace quenlory::testing
