// The lesson index window: its load, its browser's links, its buttons, the
// hover highlight and the cleanup of the deciphered page.
#include <optional>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/session/product_captions.h"

namespace quenlory::testing {
namespace {

// The lesson index window is driven here through a simulated toolkit: links are clicked in its
// browser, mouse and click events are raised on its labels, and the clock is moved by hand. Asking
// for the form loads it, which deciphers the index page into a temporary file and arms a 300 ms
// cleanup timer. A lesson link then fills the page list in the program state and hands over to the
// page window, and the return button comes back from there. The tests therefore call startup
// first, and advance the clock before they look at anything a timer does.
class LessonIndexTest : public CourseTest {
 protected:
  velmor::Form3& index() { return program.Form3.get(); }
};

TEST_F(LessonIndexTest, LoadShapesTheCaptionsAndShowsTheDecipheredIndexPage) {
  startup();
  // What startup recorded is dropped, so that the list compared below holds only the calls made by
  // the load.
  journal.clear();
  // This file is planted by hand, so its absence after the timer shows that the cleanup deletes it
  // as well as the temporary page.
  drive.write("Quenlory/m1/oop2.htm", "second decipher target");

  // The load happens in this call, so everything set up above has to come before it.
  velmor::Form3& f = index();

  EXPECT_TRUE(program.state.IndexWindowLoaded);
  EXPECT_EQ(f.Command2.caption.get(), velmor::ShapeArabic("Yyghr"));
  EXPECT_EQ(f.Command1.caption.get(), velmor::ShapeArabic("Ygyhx"));
  EXPECT_EQ(f.Label1.caption.get(), velmor::ShapeArabic(velmor::kProductName));
  EXPECT_EQ(f.Label2.caption.get(), velmor::ShapeArabic("hglcgt"));
  EXPECT_EQ(f.Label3.caption.get(), velmor::ShapeArabic(velmor::kAuthorName));
  EXPECT_EQ(f.Label4.caption.get(), velmor::ShapeArabic("hg[.x hgH,g"));
  EXPECT_FALSE(f.Command1.visible.get());
  EXPECT_EQ(fakes.toolkit.navigations(f.WB1), std::vector<std::string>{kTempPage});
  EXPECT_EQ(fakes.toolkit.documents(f.WB1), std::vector<std::string>{kTempPage});
  EXPECT_EQ(tempPage(), kIndexPage);
  EXPECT_EQ(journal.calls(), std::vector<std::string>{"save Visible=False"}) << "the index page has loaded";
  // The timer is due 300 ms after the load; until then the deciphered page stays on disk for the
  // browser.
  EXPECT_EQ(fakes.toolkit.nextTick(f.Timer1), fakes.toolkit.now() + 300);

  fakes.toolkit.advance(300);

  EXPECT_FALSE(tempPageExists());
  EXPECT_FALSE(drive.exists("Quenlory/m1/oop2.htm"));
  // The cleanup runs once and does not arm itself again.
  EXPECT_EQ(fakes.toolkit.nextTick(f.Timer1), std::nullopt);
  // Only the deciphered copies go. The enciphered source must stay, or the index could not be
  // opened a second time.
  EXPECT_TRUE(drive.exists("Quenlory/m1/Engindex.s"));
}

TEST_F(LessonIndexTest, TheLevelCaptionFollowsTheLevel) {
  const char* captions[] = {"hg[.x hgH,g", "hg[.x hgehkd", "hg[.x hgehge", "hg[.x hgvhfu"};
  startup();
  // Levels 0 and 5 lie just outside the four captions and must give an empty one.
  for (int level = 0; level <= 5; ++level) {
    // The caption is set while the form loads, so the form is unloaded first and index() loads it
    // again at the new level.
    program.Form3.unload();
    program.state.Level = level;
    // Levels count from 1 and the array from 0, so level 2 takes captions[1].
    const std::string expected = level >= 1 && level <= 4 ? velmor::ShapeArabic(captions[level - 1]) : "";
    EXPECT_EQ(index().Label4.caption.get(), expected) << level;
  }
}

TEST_F(LessonIndexTest, MovieFilesAndTheIndexPageItselfAreLetThrough) {
  startup();
  openIndex();
  for (const char* url :
       {"C:\\Quenlory\\Data\\New\\index.dll", "C:\\Quenlory\\Data\\MENU.DLL", "c:\\cd\\Data\\Menu.Dll.htm", "http:///",
        "HTTP:///", "file:///C:/Quenlory/m1/oop.htm", "file:///C:/Quenlory/m1/OOP.HTM#top"}) {
    // clickLink tells whether the click was cancelled, so false means the browser may follow it.
    // The list mixes upper and lower case, and one address has a "#top" after the page name.
    EXPECT_FALSE(fakes.toolkit.clickLink(index().WB1, url)) << url;
  }
  // A link that is let through must not touch the lesson state or open the page window.
  EXPECT_EQ(program.state.PageCount, 0);
  EXPECT_EQ(program.state.CurrentPage, 0);
  EXPECT_FALSE(program.Form1->window.visible());
  EXPECT_FALSE(index().Command1.visible.get());
  EXPECT_TRUE(messages().empty());
}

// A ".dll" outside the course's reach is no movie of the course's: it is
// cancelled and read as a lesson link, whose name names no lesson.
TEST_F(LessonIndexTest, ADllOutsideTheCourseIsCancelledLikeAnyLink) {
  startup();
  openIndex();
  // One of these begins with the program folder but climbs out through "..", so a matching start
  // of the path is not enough. The last has its ".Dll" in the middle, as the accepted
  // "Menu.Dll.htm" has.
  for (const char* url : {"http://127.0.0.1:9/x.dll?d=root", "https://example.org/Menu.DLL", "file:///etc/x.dll",
                          "Z:\\etc\\x.dll", "C:\\Quenlory\\..\\x.dll", "res://ieframe.Dll/navcancl.htm"}) {
    EXPECT_TRUE(fakes.toolkit.clickLink(index().WB1, url)) << url;
  }
  EXPECT_EQ(program.state.PageCount, 0);
  EXPECT_FALSE(program.Form1->window.visible());
  EXPECT_TRUE(messages().empty());
}

TEST_F(LessonIndexTest, ALessonLinkIsCancelledAndOpensTheLessonsFirstPage) {
  startup();
  openIndex();
  EXPECT_TRUE(clickLesson("ls1"));

  const velmor::ProgramState& s = program.state;
  EXPECT_EQ(s.PageCount, 3);
  // Pages count from 1, so the three paths are in entries 1 to 3.
  EXPECT_EQ(s.PagePaths[1], "C:\\CD\\M1\\l1_n1.s");
  EXPECT_EQ(s.PagePaths[3], "C:\\CD\\M1\\l1_q3.s");
  // The inner parentheses keep the commas of the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<int>{s.PageKinds[1], s.PageKinds[2], s.PageKinds[3]}), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(s.CurrentPage, 1);
  EXPECT_TRUE(index().Command1.visible.get());
  EXPECT_TRUE(program.Form1->window.visible());
  EXPECT_FALSE(index().window.visible());
  EXPECT_EQ(fakes.toolkit.documents(index().WB1), std::vector<std::string>{kTempPage}) << "the link was not followed";
}

TEST_F(LessonIndexTest, ALinkThatNamesNoLessonStillSetsPageOneOfTheLessonBefore) {
  startup();
  openIndex();
  clickLesson("ls1");
  // "left" moves on to page 2 and "menu2" goes back to the index, so a return to page 1 can be
  // told from no change.
  toolbar("left");
  toolbar("menu2");
  ASSERT_EQ(program.state.CurrentPage, 2);

  EXPECT_TRUE(fakes.toolkit.clickLink(index().WB1, "http://www.example.com/about.htm"));

  EXPECT_EQ(program.state.CurrentPage, 1);
  // The earlier lesson's page list is kept, and it is that lesson's first page which is shown
  // again.
  EXPECT_EQ(program.state.PageCount, 3);
  EXPECT_TRUE(program.Form1->window.visible());
  EXPECT_EQ(tempPage(), kPage1);
}

TEST_F(LessonIndexTest, TheTitleReturnsToTheTitleScreenAndExitExits) {
  startup();
  openIndex();
  ui::Raise(index().Label1.onClick);
  EXPECT_TRUE(shown("Form4"));
  EXPECT_FALSE(shown("Form3"));

  // The title click has put the index away, so it is opened again before the exit is tried.
  openIndex();
  ui::Raise(index().Command2.onClick);
  // The windows are gone at once, while the request to end is looked for only after the 500 ms
  // that follow.
  EXPECT_TRUE(fakes.toolkit.zOrder().empty());
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
}

TEST_F(LessonIndexTest, ReturnGoesBackToThePageLastShown) {
  openFirstPage();
  toolbar("left");
  toolbar("menu2");

  ui::Raise(index().Command1.onClick);

  // The return leaves the page number alone. The page is deciphered again, which the temporary
  // file's text shows.
  EXPECT_EQ(program.state.CurrentPage, 2);
  EXPECT_EQ(tempPage(), kPage2);
  EXPECT_TRUE(shown("Form1"));
  EXPECT_TRUE(program.Form1->window.enabled.get());
  EXPECT_FALSE(shown("Form3"));
}

// Closed from outside (Alt+F4): the way back to the page where there is
// one, else the exit; either way nothing stays busy.
TEST_F(LessonIndexTest, ClosedFromOutsideItDoesWhatItsButtonsDo) {
  openFirstPage();
  toolbar("left");
  toolbar("menu2");
  // The status text has to be there first, or the empty caption checked at the end would prove
  // nothing.
  ASSERT_EQ(program.Form1->lblStatus.caption.get(), "Opening Index..");
  ui::Raise(index().window.onCloseRequest);
  EXPECT_EQ(tempPage(), kPage2);
  EXPECT_TRUE(shown("Form1"));
  EXPECT_FALSE(shown("Form3"));
  EXPECT_EQ(program.Form1->lblStatus.caption.get(), "");

  // A second program on the same platform has opened no lesson, so closing its index has no page
  // to go back to and must lead to the exit.
  velmor::Program run(journal.platform);
  run.Form4.get();
  run.Form4->window.show();
  fakes.toolkit.sendCommand(run.Form4->Flash1, "open", "");
  // The title screen opens the index only after a delay, so the clock has to move before the
  // window can be visible.
  fakes.toolkit.advance(400);
  ASSERT_TRUE(run.Form3->window.visible());
  ui::Raise(run.Form3->window.onCloseRequest);
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
}

TEST_F(LessonIndexTest, WithNoPageToReturnToTheIndexStays) {
  // The manifest exists but has only blank lines, so it loads and yields no page, unlike the
  // lesson in the first case, whose manifest is missing.
  writeProgramFile("Data/L1/2.inf", "\r\n  \r\n");  // a lesson without pages
  struct Case {
    const char* name;
    bool pageShownBefore;
    const char* lesson;
  } cases[] = {
      {"first lesson missing", false, "ls9"},
      {"first lesson empty", false, "ls2"},
      {"empty lesson after a page", true, "ls2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh program, so a page shown in one can't serve as the page to return to
    // in the next.
    velmor::Program run(journal.platform);
    run.Form4.get();
    run.Form4->window.show();
    fakes.toolkit.sendCommand(run.Form4->Flash1, "open", "");
    fakes.toolkit.advance(400);
    if (c.pageShownBefore) {
      fakes.toolkit.clickLink(run.Form3->WB1, "file:///C:/Quenlory/m1/ls1");
      fakes.toolkit.sendCommand(run.Form1->F1, "menu2", "");
    }
    fakes.toolkit.clickLink(run.Form3->WB1, std::string("file:///C:/Quenlory/m1/") + c.lesson);
    ASSERT_TRUE(run.Form3->window.visible());
    // The return button is offered even though the lesson has no page, and this is what makes the
    // click below possible.
    ASSERT_TRUE(run.Form3->Command1.visible.get());

    ui::Raise(run.Form3->Command1.onClick);

    EXPECT_TRUE(run.Form3->window.visible());
    // The last entry of the z-order is the window in front.
    EXPECT_EQ(fakes.toolkit.zOrder().back(), "Form3") << "a window the user can act on stays in front";
  }
}

TEST_F(LessonIndexTest, TheButtonsLightUpUnderTheMouseUntilItMovesOverTheWindow) {
  startup();
  openIndex();
  velmor::Form3& f = index();
  // The state joins the label's tag and its colour: "1W" is lit with white text, "0B" is unlit
  // with text of another colour.
  const auto state = [](const ui::Label& l) { return l.tag.get() + (l.foreColor.get() == 0x00FFFFFF ? "W" : "B"); };

  ui::Raise(f.Command1.onMouseMove, 5, 5);
  EXPECT_EQ(state(f.Command1), "1W");
  EXPECT_EQ(state(f.Command2), "0B");
  // Clearing the log makes the next check count only what the second move writes.
  fakes.toolkit.clearLog();
  ui::Raise(f.Command1.onMouseMove, 6, 5);
  EXPECT_TRUE(fakes.toolkit.writes().empty()) << "already lit";
  ui::Raise(f.Command2.onMouseMove, 5, 5);
  EXPECT_EQ(state(f.Command2), "1W");

  // Moving over the window itself puts out both buttons together.
  ui::Raise(f.window.onMouseMove, 100, 100);
  EXPECT_EQ(state(f.Command1), "0B");
  EXPECT_EQ(state(f.Command2), "0B");
  fakes.toolkit.clearLog();
  ui::Raise(f.window.onMouseMove, 101, 100);
  EXPECT_TRUE(fakes.toolkit.writes().empty()) << "already dark";
}

// A lesson chosen while the index page's cleanup is still pending: the
// cleanup is off while the lesson's page loads (it would delete that page's
// deciphered file), and the page's own load arms it again.
TEST_F(LessonIndexTest, ALessonChosenSoonAfterTheIndexKeepsItsPageWhileItLoads) {
  startup();
  openIndex();
  ASSERT_TRUE(index().Timer1.enabled.get()) << "the index page's cleanup is pending";
  // 100 of the cleanup's 300 ms are left, so a timer left running could still fire on the lesson's
  // page.
  fakes.toolkit.advance(200);
  std::optional<bool> cleanupPendingAtLoad;
  ui::Browser& page = program.Form1->WB1;
  // This is a copy taken before the handler is replaced, so the wrapper can still call it.
  const auto handler = page.onBeforeNavigate2;
  page.onBeforeNavigate2 = [&](const std::string& url, bool& cancel) {
    // Only the first navigation is recorded, as later ones could see the timer in another state.
    if (!cleanupPendingAtLoad) cleanupPendingAtLoad = index().Timer1.enabled.get();
    // The real handler must still run, since the page's own load depends on it.
    handler(url, cancel);
  };
  clickLesson("ls1");
  // An empty optional does not equal false, so this also fails if the page never navigated.
  EXPECT_EQ(cleanupPendingAtLoad, false);
  // The timer has the full 300 ms again, not the 100 that were left from the index page.
  EXPECT_EQ(fakes.toolkit.nextTick(index().Timer1), fakes.toolkit.now() + 300);
}

// The English word on a button's face lights with it and acts as it does.
TEST_F(LessonIndexTest, AButtonsEnglishWordIsPartOfTheButton) {
  startup();
  openIndex();
  velmor::Form3& f = index();
  ui::Raise(f.Command2English.onMouseMove, 5, 5);
  EXPECT_EQ(f.Command2.tag.get(), "1");
  EXPECT_EQ(f.Command2English.foreColor.get(), 0x00FFFFFFu);
  // The word has no mouse-leave event here; it goes dark when the mouse moves over the window
  // behind it.
  ui::Raise(f.window.onMouseMove, 100, 100);
  EXPECT_EQ(f.Command2English.foreColor.get(), 0x00000000u);
  EXPECT_FALSE(f.Command1English.visible.get()) << "hidden with its button";
}

// Coming back to the index finds the button it was left by unlit: the
// mouse went with the page it opened.
TEST_F(LessonIndexTest, AClickedButtonIsNotLitWhenTheIndexComesBack) {
  openFirstPage();
  velmor::Form3& f = index();
  f.window.show();
  ui::Raise(f.Command1.onMouseMove, 5, 5);
  ASSERT_EQ(f.Command1.tag.get(), "1");
  // No move over the window comes after the click, so the click itself has to put the button out.
  ui::Raise(f.Command1.onClick);
  EXPECT_EQ(f.Command1.tag.get(), "0");
  EXPECT_EQ(f.Command1.foreColor.get(), 0x00000000u);
  EXPECT_EQ(f.Command1English.foreColor.get(), 0x00000000u);
}

}  // namespace
}  // namespace quenlory::testing
