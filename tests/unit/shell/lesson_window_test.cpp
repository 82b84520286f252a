// The lesson window: showing the current page, stepping past either end of
// the lesson, the page strip and its blink, the page kinds, the toolbar.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/lesson_pages.h"

namespace quenlory::testing {
namespace {

using velmor::kBlack;
using velmor::kWhite;

// Drives the lesson window through the fake toolkit and checks the page shown, the browser's
// navigations, the strip's colours, the layout and the status line. Many tests reach page 1
// through openFirstPage, then send toolbar commands, clicks or timer ticks and read the controls
// and program.state back. The state and the toolkit's logs last for the whole test, so loops set
// their own starting point, and logs are cleared or counted just before the step under test.
constexpr ui::Colour kRed = 0x000000FF;
// Colours hold blue, green and red from the high byte down: full green with full red is
// 0x0000FFFF.
constexpr ui::Colour kYellow = 0x0000FFFF;

class LessonWindowTest : public CourseTest {
 protected:
  velmor::Form1& lesson() { return program.Form1.get(); }
  // Counts from the start of the test, so callers compare it with a number taken before their
  // step.
  std::size_t pageNavigations() { return fakes.toolkit.navigations(lesson().WB1).size(); }
  // The index of a button is the number of its page, counted from 1.
  void clickStrip(int i) { ui::Raise(lesson().lblLesson.onClick, i); }
};

TEST_F(LessonWindowTest, ALessonLinkShowsItsFirstPageDecipheredInTheTempPage) {
  startup();
  openIndex();
  // Leaves in the journal only what the click on the lesson causes.
  journal.clear();
  // Holds copies taken halfway through the opening: by the time clickLesson returns, Navigating is
  // false again. The posted function refers to this object, so it has to outlive the click.
  struct Seen {
    bool navigating = false;
    std::vector<std::string> navigations;
    std::string page;
  } seen;
  // Runs when OpenCurrentPage lets window messages run, before the browser
  // has taken up the navigation.
  fakes.toolkit.post([&] {
    seen.navigating = program.state.Navigating;
    seen.navigations = fakes.toolkit.navigations(lesson().WB1);
    seen.page = tempPage();
  });

  EXPECT_TRUE(clickLesson("ls1"));

  EXPECT_TRUE(seen.navigating);
  EXPECT_EQ(seen.navigations, std::vector<std::string>{kTempPage});
  EXPECT_EQ(seen.page, kPage1);
  EXPECT_FALSE(program.state.Navigating) << "cleared when the browser asked to go there";
  // navigations lists what the browser was sent to, documents what it then took up; both have to
  // be the temporary page.
  EXPECT_EQ(fakes.toolkit.documents(lesson().WB1), std::vector<std::string>{kTempPage});
  // The cached copy stays enciphered; the plain text exists only in the temporary page.
  EXPECT_EQ(drive.read("Quenlory/m1/l1_n1.s"), Enciphered(kPage1)) << "fetched from the media into the cache";
  EXPECT_EQ(program.state.CurrentPage, 1);
  EXPECT_EQ(program.state.CurrentPageFile, "l1_n1.s");
  EXPECT_TRUE(lesson().window.visible());
  EXPECT_TRUE(lesson().window.enabled.get());
  EXPECT_FALSE(program.Form3->window.visible());
  EXPECT_EQ(fakes.toolkit.zOrder(), std::vector<std::string>{"Form1"});
  EXPECT_EQ(fakes.toolkit.focus(), (fake::ControlName{"Form1", ""}));
  EXPECT_EQ(lesson().lblStatus.caption.get(), "");
  EXPECT_EQ(journal.calls(), (std::vector<std::string>{"save Visible=True", "save Visible=False"}));
  ASSERT_FALSE(fakes.toolkit.soundCalls().empty());
  EXPECT_EQ(fakes.toolkit.soundCalls()[0].action, fake::SoundAction::Stop);
  EXPECT_EQ(lesson().lblTitleEnglish.caption.get(), "Greetings");

  fakes.toolkit.advance(300);
  EXPECT_FALSE(tempPageExists()) << "the deciphered page lives only until the cleanup";
}

TEST_F(LessonWindowTest, APagePathThatLeavesTheMediaFolderIsNotRead) {
  drive.write("secret.s", Enciphered("<body>outside the media</body>"));
  // Both paths climb out of the media folder. The first does so at once; the second enters M1 and
  // then climbs two levels, so looking only at how a path begins would let it through.
  writeProgramFile("Data/L1/1.inf", "\\..\\secret.s 2\r\n\\M1\\..\\..\\secret.s 2\r\n");
  startup();
  openIndex();
  clickLesson("ls1");
  for (int page = 1; page <= 2; ++page) {
    clickStrip(page);
    // A missing temporary page passes too: what matters is that the outside text does not appear
    // in one.
    EXPECT_FALSE(tempPageExists() && tempPage().find("outside") != std::string::npos) << page;
  }
  // Nor may the file be fetched into the cache below the program folder.
  EXPECT_FALSE(drive.exists("Quenlory/secret.s"));
}

TEST_F(LessonWindowTest, ANewPageResetsTheWordCard) {
  openFirstPage();
  velmor::Form1& f = lesson();
  // Fills the labels with old text first, so that one the new page forgets to reset is noticed.
  for (ui::Label* l : {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7, &f.Label8,
                       &f.Label10, &f.Label11, &f.Label13})
    l->caption = "from the last word";

  toolbar("left");

  // The expected captions go through ShapeArabic as well, so the test compares shaped text with
  // shaped text.
  EXPECT_EQ(f.Label1.caption.get(), velmor::ShapeArabic(" hg;glm"));
  for (ui::Label* l : {&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label11, &f.Label13})
    EXPECT_EQ(l->caption.get(), "") << l->name();
  EXPECT_EQ(f.Label6.caption.get(), velmor::ShapeArabic(" rslih"));
  EXPECT_EQ(f.Label7.caption.get(), velmor::ShapeArabic(" lekhih"));
  EXPECT_EQ(f.Label8.caption.get(), velmor::ShapeArabic(" [luih"));
  EXPECT_EQ(f.Label10.caption.get(), velmor::ShapeArabic(" lckeih"));
}

TEST_F(LessonWindowTest, ANewPageShowsTheNounsEnglishRowCaptionsAgain) {
  openFirstPage();
  velmor::Form1& f = lesson();
  for (int row = 1; row <= 3; ++row) f.Label14[row].caption = "Present";
  toolbar("left");
  EXPECT_EQ(f.Label14[1].caption.get(), "Dual");
  EXPECT_EQ(f.Label14[2].caption.get(), "Plural");
  EXPECT_EQ(f.Label14[3].caption.get(), "Feminine");
}

TEST_F(LessonWindowTest, StepsMoveAlongTheLessonAndPastEitherEndBackToTheIndex) {
  // Left goes to the next page and right to the one before, in any letter case. From page 1, right
  // finds no page 0: CurrentPage stays 1 and the index comes up. From page 3 of 3, left does the
  // same at the other end.
  struct Case {
    int from;
    const char* command;
    int page;    // CurrentPage afterwards
    bool index;  // back on the index
    const char* shown;
  } cases[] = {
      {1, "right", 1, true, nullptr},  // before the first page
      {3, "left", 3, true, nullptr},   // past the last page
      {1, "left", 2, false, kPage2},  {1, "LEFT", 2, false, kPage2},
      {3, "Right", 2, false, kPage2}, {2, "right", 1, false, kPage1},
  };
  openFirstPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.command);
    // Also undoes the case before: after a step past an end the lesson window is disabled, and
    // opening a page from the strip enables it again.
    clickStrip(c.from);
    ASSERT_TRUE(lesson().window.enabled.get());
    journal.clear();
    // Taken after the click on the strip, whose own navigation must not count.
    const std::size_t navigations = pageNavigations();

    toolbar(c.command);

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(program.state.CurrentPage, c.page);
    EXPECT_EQ(lesson().lblStatus.caption.get(), "");
    EXPECT_EQ(journal.calls(), (std::vector<std::string>{"save Visible=True", "save Visible=False"}));
    // A step past an end disables the lesson window behind the index, unlike the menu2 command,
    // which leaves it enabled.
    EXPECT_EQ(lesson().window.enabled.get(), !c.index);
    EXPECT_EQ(program.Form3->window.visible(), c.index);
    EXPECT_EQ(fakes.toolkit.zOrder().back(), c.index ? "Form3" : "Form1");
    // One navigation for a page shown, none when the index takes over.
    EXPECT_EQ(pageNavigations(), navigations + (c.index ? 0 : 1));
    if (c.shown) {
      EXPECT_EQ(tempPage(), c.shown);
    }
    if (c.index) {
      EXPECT_EQ(lesson().lblLesson[c.page].backColor.get(), kRed) << "the strip is redrawn";
    }
  }
}

TEST_F(LessonWindowTest, ThePageStripColoursPagesByTheMarkersOfTheirWholePath) {
  startup();
  velmor::ProgramState& s = program.state;
  const std::vector<std::string> paths = {
      "C:\\CD\\M1\\l1_n1.s",  // explanation
      "C:\\CD\\M1\\l1_q2.s",  // question
      "C:\\CD\\M1\\a_q_n.s",  // both: explanation wins
      "C:\\CD\\M1\\X_N4.s",   // markers in any letter case
      "C:\\CD\\M1\\plain.s",  // the current page
      "C:\\CD_q\\M1\\p6.s",   // the marker in the media root counts
      "C:\\CD\\M1\\p7.s",     // any other page
  };
  // A strip of 12 pages is drawn first, so buttons 8 to 12 are visible and coloured before the
  // list shrinks to 7.
  for (int i = 1; i <= 12; ++i) s.PagePaths[static_cast<std::size_t>(i)] = "C:\\CD\\M1\\old.s";
  s.PageCount = 12;
  velmor::RefreshPageStrip(program);  // a longer lesson before
  // PagePaths counts from 1: paths[0] becomes page 1.
  for (std::size_t i = 0; i < paths.size(); ++i) s.PagePaths[i + 1] = paths[i];
  s.PageCount = static_cast<int>(paths.size());
  s.CurrentPage = 5;

  velmor::RefreshPageStrip(program);

  // The rules in order: the current page is red, then _n gives green, then _q white with black
  // text, and the rest are purple. Page 3 has both markers and turns green. Page 6 turns white
  // although only the folder CD_q holds the marker.
  struct Expected {
    ui::Colour back;
    ui::Colour text;
  } expected[] = {{0x003D5E0F, kWhite}, {kWhite, kBlack}, {0x003D5E0F, kWhite}, {0x003D5E0F, kWhite},
                  {kRed, kWhite},       {kWhite, kBlack}, {0x00800080, kWhite}};
  ui::ControlArray<ui::Label>& strip = lesson().lblLesson;
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(strip[i].visible.get());
    EXPECT_TRUE(strip[i].enabled.get());
    EXPECT_EQ(strip[i].backColor.get(), expected[i - 1].back);
    EXPECT_EQ(strip[i].foreColor.get(), expected[i - 1].text);
  }
  // Buttons beyond the seventh are hidden and given back their resting colour, also those the
  // longer lesson had used.
  for (int i = 8; i <= 29; ++i) {
    EXPECT_FALSE(strip[i].visible.get()) << i;
    EXPECT_EQ(strip[i].backColor.get(), 0x00C0FFFFu) << i;
  }

  // 0 stands for no page, so button 5 loses its red and falls back to the colour of a path without
  // markers.
  s.CurrentPage = 0;
  velmor::RefreshPageStrip(program);
  EXPECT_EQ(strip[5].backColor.get(), 0x00800080u) << "no page chosen: none is red";
}

// A button hidden and shown again, or given a colour it then loses, repaints
// for nothing: a step touches the buttons of the two pages only.
TEST_F(LessonWindowTest, APageStepRewritesOnlyTheButtonsOfTheTwoPages) {
  openFirstPage();
  ASSERT_GE(program.state.PageCount, 2);
  fakes.toolkit.clearLog();

  velmor::RefreshPageStrip(program);
  // rfind from position 0 tests how the name begins: a refresh that changes nothing must not write
  // to a single strip button.
  for (const auto& w : fakes.toolkit.writes()) EXPECT_NE(w.control.rfind("lblLesson", 0), 0u) << w;

  program.state.CurrentPage = 2;
  velmor::RefreshPageStrip(program);
  // A set, because one button may receive several writes, such as its back and text colours.
  std::set<std::string> written;
  for (const auto& w : fakes.toolkit.writes()) written.insert(w.control);
  EXPECT_EQ(written, (std::set<std::string>{"lblLesson(1)", "lblLesson(2)"}));
}

TEST_F(LessonWindowTest, TheCurrentButtonBlinksEvery1200msAlsoWhileTheIndexIsShown) {
  openFirstPage();
  toolbar("left");  // page 2
  ui::Label& button = lesson().lblLesson[2];
  ASSERT_EQ(button.backColor.get(), kRed);
  // Begins with yellow because the button is red when the page opens; the phases then alternate.
  const std::vector<std::pair<ui::Colour, ui::Colour>> phases = {{kYellow, kBlack}, {kRed, kWhite}, {kYellow, kBlack}};
  std::int64_t last = fakes.toolkit.now();
  for (const auto& [back, text] : phases) {
    runTimer(lesson().Timer2);
    EXPECT_EQ(button.backColor.get(), back);
    EXPECT_EQ(button.foreColor.get(), text);
    // The first tick may come sooner than 1200 ms, as the timer need not have started with this
    // page. After a tick the distance is exact, as checked below.
    EXPECT_LE(fakes.toolkit.now() - last, 1200);
    last = fakes.toolkit.now();
  }
  EXPECT_EQ(fakes.toolkit.nextTick(lesson().Timer2), fakes.toolkit.now() + 1200);

  toolbar("right");
  // From page 2 the first right leads to page 1 and the second past the beginning, so it is button
  // 1 that blinks behind the index.
  toolbar("right");  // before page 1: the index
  ASSERT_TRUE(program.Form3->window.visible());
  ui::Label& first = lesson().lblLesson[1];
  ASSERT_EQ(first.backColor.get(), kRed);
  runTimer(lesson().Timer2);
  EXPECT_EQ(first.backColor.get(), kYellow);
  runTimer(lesson().Timer2);
  EXPECT_EQ(first.backColor.get(), kRed);
}

TEST_F(LessonWindowTest, NothingBlinksBeforeAPageIsChosen) {
  startup();
  openIndex();
  fakes.toolkit.clearLog();
  // Two ticks cover both phases of the blink.
  runTimer(lesson().Timer2);
  runTimer(lesson().Timer2);
  for (const auto& w : fakes.toolkit.writes()) EXPECT_NE(w.window, "Form1") << w;
}

TEST_F(LessonWindowTest, APagePastTheStripsLastButtonBlinksNothing) {
  openFirstPage();
  // Set directly, without a lesson of that length. The page number is one more than the last
  // button, so a blink using it unchecked would reach outside the strip.
  program.state.CurrentPage = velmor::kPageStripButtons + 1;  // a 30-page lesson's last page
  fakes.toolkit.clearLog();
  runTimer(lesson().Timer2);
  for (const auto& w : fakes.toolkit.writes()) EXPECT_NE(w.window, "Form1") << w;
}

TEST_F(LessonWindowTest, ThePageKindPlacesTheBrowserTheFrameAndTheWordCard) {
  openFirstPage();
  velmor::Form1& f = lesson();
  // Kept for comparison: the kinds move Image2 but must leave its size alone.
  const int image2Width = f.Image2.width;
  const int image2Height = f.Image2.height;
  // Only kind 1 is wide; 2, 0 and 7 share the narrow layout. The repeats switch back and forth, so
  // a position that one layout fails to restore shows up.
  for (const int kind : {1, 2, 1, 0, 7, 1, 2}) {
    SCOPED_TRACE(kind);
    velmor::ApplyPageKind(program, kind);
    const bool wide = kind == 1;
    EXPECT_TRUE(f.WB1.visible.get());
    const std::vector<int> wb1 = {f.WB1.left, f.WB1.top, f.WB1.width, f.WB1.height};
    EXPECT_EQ(wb1, (wide ? std::vector<int>{72, 80, 713, 465} : std::vector<int>{35, 75, 561, 478}));
    EXPECT_EQ(f.Image3.visible.get(), wide);
    EXPECT_EQ(f.Image2.visible.get(), !wide);
    if (wide) {
      EXPECT_EQ((std::vector<int>{f.Image3.left, f.Image3.top, f.Image3.width, f.Image3.height}),
                (std::vector<int>{-8, 64, 804, 494}));
      // The frame not in use is moved to top 1000 as well as hidden; switching back has to restore
      // its place.
      EXPECT_EQ(f.Image2.top.get(), 1000);
    } else {
      EXPECT_EQ((std::vector<int>{f.Image2.left, f.Image2.top, f.Image2.width, f.Image2.height}),
                (std::vector<int>{2, 50, image2Width, image2Height}));
      EXPECT_EQ(f.Image3.top.get(), 1000);
    }
    // The word card belongs to the narrow layout, as the wide browser takes the room.
    for (ui::Control* c : f.WordCardPanel()) EXPECT_EQ(c->visible.get(), !wide) << c->displayName();
  }
  // 8 + 4 + 2 = 14; the link label, Label9, is not part of the panel.
  EXPECT_EQ(f.WordCardPanel().size(), 14u) << "Label1 to Label8, Label10 to Label13, img9, Image1";
}

TEST_F(LessonWindowTest, TheLessonsPagesAreLaidOutByTheirKinds) {
  openFirstPage();  // page 1 is of kind 1
  EXPECT_TRUE(lesson().Image3.visible.get());
  EXPECT_FALSE(lesson().Label2.visible.get());
  toolbar("left");  // kind 2
  EXPECT_TRUE(lesson().Image2.visible.get());
  EXPECT_FALSE(lesson().Image3.visible.get());
  EXPECT_TRUE(lesson().Label2.visible.get());
}

TEST_F(LessonWindowTest, WhileBusyTheToolbarOnlySaysSo) {
  // Either sign is enough: some text in the status line, or the Busy flag with an empty line.
  struct Case {
    const char* status;
    bool busy;
  } cases[] = {{"Opening Page..", false}, {"Downloading...", false}, {"", true}};
  openFirstPage();
  for (const Case& c : cases) {
    // The unknown command Jump is in the list too: it gets the busy message and not the one for
    // invalid commands, so the busy check comes first.
    for (const char* command : {"left", "right", "menu", "menu2", "print", "close", "min", "Jump"}) {
      SCOPED_TRACE(std::string(c.status) + (c.busy ? " busy " : " ") + command);
      // Set again for each command, so that no command starts from what the one before it left
      // behind.
      lesson().lblStatus.caption = c.status;
      program.state.Busy = c.busy;
      const std::size_t boxes = fakes.toolkit.messageBoxes().size();
      const std::size_t navigations = pageNavigations();
      journal.clear();

      toolbar(command);

      ASSERT_EQ(fakes.toolkit.messageBoxes().size(), boxes + 1);
      EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, "The Program is working please wait");
      EXPECT_EQ(program.state.CurrentPage, 1);
      EXPECT_EQ(lesson().lblStatus.caption.get(), c.status);
      EXPECT_EQ(pageNavigations(), navigations);
      EXPECT_EQ(fakes.toolkit.navigations(lesson().WB5).size(), 0u);
      EXPECT_FALSE(program.Form2.loaded());
      EXPECT_FALSE(program.Form3->window.visible());
      // Timer1 carries out the exit, so an idle timer shows that close did not begin it.
      EXPECT_EQ(fakes.toolkit.nextTick(lesson().Timer1), std::nullopt);
      EXPECT_TRUE(journal.calls().empty());
    }
  }
}

TEST_F(LessonWindowTest, MenuShowsTheMenuWindowWithoutBlocking) {
  openFirstPage();
  toolbar("menu");
  ASSERT_TRUE(program.Form2.loaded());
  EXPECT_TRUE(program.Form2->window.visible());
  EXPECT_FALSE(program.Form2->window.modal());
  EXPECT_EQ(fakes.toolkit.modalShowCount(program.Form2->window), 0);
  // The order runs from bottom to top: the menu lies over the lesson.
  EXPECT_EQ(fakes.toolkit.zOrder(), (std::vector<std::string>{"Form1", "Form2"}));
  EXPECT_EQ(lesson().lblStatus.caption.get(), "");
}

TEST_F(LessonWindowTest, Menu2ShowsTheIndexAndKeepsTheToolbarBusyUntilAPageIsShown) {
  openFirstPage();
  toolbar("menu2");
  // The text stays after the command has ended, and a status line with text is what keeps the
  // toolbar busy. Opening a page empties it.
  EXPECT_EQ(lesson().lblStatus.caption.get(), "Opening Index..");
  EXPECT_GE(fakes.toolkit.refreshCount(lesson().lblStatus), 1);
  EXPECT_TRUE(program.Form3->window.visible());
  EXPECT_EQ(fakes.toolkit.zOrder().back(), "Form3");
  EXPECT_EQ(fakes.toolkit.focus(), (fake::ControlName{"Form3", ""}));
  EXPECT_TRUE(lesson().window.enabled.get());

  ui::Raise(program.Form3->Command1.onClick);  // back to the page
  EXPECT_EQ(lesson().lblStatus.caption.get(), "");
  EXPECT_FALSE(program.Form3->window.visible());
}

TEST_F(LessonWindowTest, CloseShowsClosingAndBeginsTheExit) {
  openFirstPage();
  toolbar("close");
  EXPECT_EQ(lesson().lblStatus.caption.get(), "Closing..");
  EXPECT_GE(fakes.toolkit.refreshCount(lesson().lblStatus), 1);
  // The windows go at once, while the program itself ends only with the tick of Timer1 500 ms
  // later.
  EXPECT_TRUE(fakes.toolkit.zOrder().empty());
  EXPECT_EQ(fakes.toolkit.nextTick(lesson().Timer1), fakes.toolkit.now() + 500);
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
}

TEST_F(LessonWindowTest, MinDoesNothingAndUnknownCommandsAreReportedAsReceived) {
  openFirstPage();
  fakes.toolkit.clearLog();
  toolbar("min");
  toolbar("MIN");
  EXPECT_TRUE(messages().empty());
  // Not one control is written to, the status line included.
  EXPECT_TRUE(fakes.toolkit.writes().empty());

  // Blanks are not trimmed, so " left" and "left " are unknown commands and no page turn. The
  // message repeats the command as it came; for an empty one only the prefix remains.
  for (const char* command : {"Jump", "MENU3", "", " left", "left "}) {
    toolbar(command);
    EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, std::string("Invalid Flash Command : ") + command);
  }
  EXPECT_EQ(messages().size(), 5u);
  EXPECT_EQ(program.state.CurrentPage, 1);
}

TEST_F(LessonWindowTest, TheLinkLabelOpensTheTranslationPopup) {
  openFirstPage();
  ui::Raise(lesson().Label9.onClick);
  ASSERT_TRUE(shown("Form5"));
  EXPECT_EQ(program.Form5->Label1.fontName.get(), "Arial");
  EXPECT_EQ(program.Form5->Label1.fontSize.get(), 12);
  EXPECT_FALSE(program.Form5->window.modal());

  // The loss of focus is raised by hand. The popup unloads itself in the handler, so its controls
  // must not be used afterwards.
  ui::Raise(program.Form5->window.onDeactivate);
  EXPECT_FALSE(program.Form5.loaded()) << "the popup goes once it loses the focus";
  EXPECT_TRUE(shown("Form1"));
}

// The browsers and the movies lie over the labels designed after them (the
// toolbar's tool tips, the page strip): they take the clicks.
TEST_F(LessonWindowTest, TheBrowsersAndTheMoviesLieOverEveryLabel) {
  startup();
  const ui::Window& w = lesson().window;
  std::vector<bool> windowed;  // bottom first
  for (const std::string& name : fakes.toolkit.stacking(w)) windowed.push_back(ui::IsWindowed(w.find(name)->kind()));
  // Without a single windowed control the order below would hold trivially.
  ASSERT_NE(std::find(windowed.begin(), windowed.end(), true), windowed.end());
  // false sorts before true: false, false, true passes, while false, true, false means a label
  // lies over a browser or movie and would take its clicks.
  EXPECT_TRUE(std::is_sorted(windowed.begin(), windowed.end())) << "every lightweight control under every windowed one";
}

}  // namespace
}  // namespace quenlory::testing
