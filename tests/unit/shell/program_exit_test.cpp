// Leaving the courseware: every window hidden at once, then, from Form1's
// exit timer, the unloads, the cache, the display and the companion's flag.
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"

namespace quenlory::testing {
namespace {

class ProgramExitTest : public CourseTest {
 protected:
  // The windows in the order their controls went.
  std::vector<std::string> unloadOrder() const {
    std::vector<std::string> order;
    // Neighbouring entries of one window are merged: controls gone from Form3, Form3, Form4 give
    // Form3, Form4. A window whose controls went in two separate runs would appear twice and fail
    // the comparison.
    for (const auto& c : fakes.toolkit.detachedControls())
      if (order.empty() || order.back() != c.window) order.push_back(c.window);
    return order;
  }
  // A key that was never saved gives an empty optional, which equals no string, so the comparisons
  // in the tests fail on it.
  std::optional<std::string> flag(const char* key) {
    return fakes.userSettings.getSetting("zuq\\Orlendis", "Verb", key);
  }
};

TEST_F(ProgramExitTest, FromALessonPageEverythingIsUnloadedInOrderAndTheDisplayRestored) {
  writeSettings("SetResolution=true\r\n");  // the display starts at 1024x768
  openFirstPage();
  ui::Raise(program.Form1->Label9.onClick);  // the translation popup
  ASSERT_TRUE(shown("Form5"));
  // Drops the calls recorded so far, so the list compared below holds the exit's own calls only.
  journal.clear();

  toolbar("close");
  // Closing only hides the windows at first; they are unloaded when the exit timer ticks 500 ms
  // later.
  EXPECT_TRUE(alive("Form1"));
  EXPECT_TRUE(alive("Form3"));
  EXPECT_FALSE(shown("Form1"));
  EXPECT_FALSE(shown("Form3"));
  EXPECT_FALSE(shown("Form4"));
  fakes.toolkit.advance(500);

  EXPECT_TRUE(fakes.toolkit.endRequested());
  EXPECT_EQ(unloadOrder(), (std::vector<std::string>{"Form3", "Form4", "Form1", "Form5"}));
  ASSERT_EQ(journal.calls(), (std::vector<std::string>{"display 1024x768", "save Nothing=True"}));
  // Each journal entry keeps the windows that existed at its call. Form5 is still there when the
  // display changes back and gone when the flag is saved, which places both calls between the
  // unloads.
  EXPECT_EQ(journal.entries()[0].windows, std::vector<std::string>{"Form5"}) << "the display after Form1's unload";
  EXPECT_TRUE(journal.entries()[1].windows.empty()) << "the flag after Form5's unload";
  EXPECT_FALSE(journal.entries()[1].endRequested) << "the flag before the end";
  EXPECT_EQ(fakes.display.current(), (fake::DisplayMode{1024, 768}));
  EXPECT_EQ(flag("Nothing"), "True");
  EXPECT_EQ(flag("Visible"), "False");
  EXPECT_FALSE(program.state.PageWindowLoaded);
  EXPECT_FALSE(program.state.IndexWindowLoaded);
}

TEST_F(ProgramExitTest, FromTheTitleScreenTheHiddenLessonWindowCarriesTheExit) {
  startup();
  ASSERT_TRUE(program.Form1.loaded());
  fakes.toolkit.sendCommand(program.Form4->Flash1, "close", "");
  // From the title screen the exit timer starts only after 400 ms, so the whole exit takes 400 +
  // 500 = 900 ms.
  fakes.toolkit.advance(400);
  EXPECT_TRUE(fakes.toolkit.zOrder().empty());
  EXPECT_EQ(fakes.toolkit.nextTick(program.Form1->Timer1), fakes.toolkit.now() + 500);

  fakes.toolkit.advance(500);

  EXPECT_TRUE(fakes.toolkit.endRequested());
  EXPECT_EQ(unloadOrder(), (std::vector<std::string>{"Form4", "Form1"}));
  // The exit must ask whether Form3 is loaded before using it, since touching a window creates it.
  EXPECT_FALSE(program.Form3.loaded());
  EXPECT_TRUE(fakes.display.changes().empty());
  EXPECT_EQ(flag("Nothing"), "True");
  EXPECT_EQ(flag("Visible"), "False");
}

TEST_F(ProgramExitTest, TheExitDeletesThePagesStillDecipheredOnDisk) {
  openFirstPage();
  // No time may pass before the close, or the page's own cleanup would delete the file and the
  // exit would have nothing left to prove.
  ASSERT_TRUE(tempPageExists()) << "the browser has not read it yet";
  writeProgramFile("m1/oop2.htm", kPage2);
  toolbar("close");
  fakes.toolkit.advance(500);
  ASSERT_TRUE(fakes.toolkit.endRequested());
  EXPECT_FALSE(tempPageExists());
  EXPECT_FALSE(drive.exists("Quenlory/m1/oop2.htm"));
}

TEST_F(ProgramExitTest, TheMenuWindowIsLeftToEndWithTheProcess) {
  openFirstPage();
  toolbar("menu");
  // Form3's Command2 starts the same exit as the toolbar's close, with the same 500 ms timer.
  ui::Raise(program.Form3->Command2.onClick);
  EXPECT_TRUE(shown("Form2")) << "BeginExit hides Form1, Form3 and Form4";
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
  EXPECT_TRUE(alive("Form2"));
}

TEST_F(ProgramExitTest, ARunningFetchPostponesTheExitEvery500msUntilItEnds) {
  startup();
  openIndex();
  // Set by hand in place of a running fetch; the exit timer looks at this flag on each tick.
  program.state.Busy = true;
  ui::Raise(program.Form3->Command2.onClick);
  EXPECT_TRUE(fakes.toolkit.zOrder().empty()) << "hidden at once";

  // Three rounds show that the timer is armed again on every busy tick, not just once: it ticks at
  // 500, 1000 and 1500 ms, and the exit goes through at 2000 ms.
  for (int retry = 0; retry < 3; ++retry) {
    fakes.toolkit.advance(500);
    EXPECT_FALSE(fakes.toolkit.endRequested());
    EXPECT_TRUE(alive("Form3"));
    EXPECT_TRUE(alive("Form4"));
    EXPECT_EQ(fakes.toolkit.nextTick(program.Form1->Timer1), fakes.toolkit.now() + 500);
  }
  // The flag must not announce the end while the program is still waiting.
  EXPECT_EQ(flag("Nothing"), "False");

  program.state.Busy = false;
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
  EXPECT_EQ(flag("Nothing"), "True");
}

class ExitCacheTest : public ProgramExitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExitCacheTest, TheTemporaryCacheIsEmptiedOnlyOutsideRealMode) {
  const bool realMode = GetParam();
  // Without the extra line the course runs in real mode, where the cache is the program folder
  // itself.
  writeSettings(realMode ? "" : "RealMode=false\r\n");
  startup();
  ASSERT_EQ(program.state.CacheRoot, realMode ? "C:\\Quenlory" : "c:\\~temp\\t~101");
  // Planted in both modes: in real mode this folder is not the program's cache and has to survive
  // the exit.
  drive.write("~temp/t~101/Images/cat.jpg", "jpeg");
  drive.write("Quenlory/Images/cat.jpg", "jpeg");

  fakes.toolkit.sendCommand(program.Form4->Flash1, "close", "");
  fakes.toolkit.advance(900);

  ASSERT_TRUE(fakes.toolkit.endRequested());
  // Outside real mode the whole ~temp folder goes, not only t~101 inside it.
  EXPECT_EQ(drive.exists("~temp"), realMode);
  EXPECT_EQ(drive.exists("~temp/t~101/Images/cat.jpg"), realMode);
  EXPECT_TRUE(drive.exists("Quenlory/Images/cat.jpg")) << "the program folder is never emptied";
  EXPECT_TRUE(drive.exists("Quenlory/Data/ZuQ.ini"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ExitCacheTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "RealMode" : "PackMode"; });

}  // namespace
}  // namespace quenlory::testing
