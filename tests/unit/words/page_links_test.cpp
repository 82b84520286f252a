// Form1's page browser: which navigations pass, the Navigating protocol,
// the whole-line word files, and the cleanup after a download.
#include <string>

#include "common/codepage.h"
#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/arabic/shaping.h"

namespace quenlory::testing {
namespace {

class PageLinksTest : public CourseTest {
 protected:
  void SetUp() override {
    openFirstPage();
    fakes.toolkit.advance(300);
  }
  velmor::Form1& lesson() { return program.Form1.get(); }
};

struct LinkCase {
  const char* name;
  bool busy;
  bool navigating;
  std::string url;
  bool cancelled;
  bool navigatingAfter;
  bool labelWritten;        // Label9 shows the address
  bool wordShown = false;   // Label2 shows the word file Exp\oop.htm
  bool cardLoaded = false;  // a user's click: the card is loaded, and found empty
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class NavigationTest : public PageLinksTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(NavigationTest, OnlyTheProgramsOwnPageAndMovieFilesPass) {
  const LinkCase& c = GetParam();
  program.state.Busy = c.busy;
  program.state.Navigating = c.navigating;
  lesson().Label9.caption = "earlier";
  lesson().Label2.caption = "headword";
  // A whole-line word file under the deciphered page's own name: read only
  // for a navigation of another name that finds it (file names match in any
  // letter case).
  writeProgramFile("Exp/oop.htm", "[Zuq]\r\nabc\r\n");
  fakes.toolkit.clearLog();

  EXPECT_EQ(fakes.toolkit.clickLink(lesson().WB1, c.url), c.cancelled);

  EXPECT_EQ(program.state.Navigating, c.navigatingAfter);
  EXPECT_EQ(lesson().Label9.caption.get(), c.labelWritten ? "File : " + c.url : "earlier");
  EXPECT_EQ(lesson().Label2.caption.get(), c.wordShown    ? velmor::ShapeArabicAnsi("abc")
                                           : c.cardLoaded ? ""
                                                          : "headword");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(program.state.CurrentPage, 1);
}

const std::string kOwn = kTempPage;
const std::string kWord = "file:///C:/Quenlory/m1/kitab";

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationTest,
    ::testing::Values(
        LinkCase{"BusyCancelsTheOwnNavigation", true, true, kOwn, true, true, false},
        LinkCase{"BusyCancelsAClick", true, false, kWord, true, false, false},
        LinkCase{"BusyCancelsAMovie", true, false, "C:\\Quenlory\\Data\\pen.dll", true, false, false},
        LinkCase{"MovieFilesPass", false, false, "C:\\Quenlory\\Data\\pen.dll", false, false, false},
        LinkCase{"DllInCapitalsInTheMiddlePasses", false, true, "C:\\CD\\Data\\MENU.DLL.htm", false, true, false},
        LinkCase{"AMovieOfTheMediaFolderInAnyCasePasses", false, false, "c:\\cd\\data\\Pen.Dll", false, false, false},
        // A ".dll" outside the course's reach is no movie of the course's:
        // a click on it is a link like any other.
        LinkCase{"ADllOnAnotherHostIsALink", false, false, "http://127.0.0.1:9/x.dll?d=root", true, false, true, false,
                 true},
        LinkCase{"ADllElsewhereOnTheMachineIsALink", false, false, "Z:\\etc\\x.dll", true, false, true, false, true},
        LinkCase{"ADllClimbingOutOfTheProgramFolderIsALink", false, false, "C:\\Quenlory\\..\\secret\\x.dll", true,
                 false, true, false, true},
        LinkCase{"ADllAsAFileUrlIsALink", false, false, "file:///etc/x.dll", true, false, true, false, true},
        LinkCase{"ADllOfAnotherSchemeIsALink", false, false, "res://IEFRAME.DLL/x.htm", true, false, true, false, true},
        LinkCase{"TheProgramsOwnNavigationToADllElsewhereIsCancelled", false, true, "http://127.0.0.1:9/x.dll", true,
                 false, true},
        LinkCase{"TheOwnNavigationPassesAndClearsTheFlag", false, true, kOwn, false, false, true},
        LinkCase{"ANavigationOfTheProgramElsewhereIsCancelled", false, true, "file:///C:/Quenlory/m1/other.htm", true,
                 false, true},
        LinkCase{"TheOwnFileNameInCapitalsIsAnotherName", false, true, "C:\\Quenlory\\m1\\OOP.HTM", true, false, true,
                 true},
        LinkCase{"AUsersClickIsCancelled", false, false, kWord, true, false, true, false, true},
        LinkCase{"AUsersClickOnOopHtmIsCancelled", false, false, kOwn, true, false, true, false, true},
        LinkCase{"AnAddressWithoutSeparatorsIsCancelled", false, false, "kitab", true, false, true, false, true}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

TEST_F(PageLinksTest, AWholeLineWordFileShowsItsSecondLineAsTheHeadword) {
  const std::string arabic = common::Utf8ToCp1256("كتاب جميل");
  struct Case {
    const char* name;
    const char* fileName;
    std::string content;
    bool shown;
  } cases[] = {
      {"[Zuq] header", "kitab", "[Zuq]\r\n" + arabic + "\r\nthird line\r\n", true},
      {"no final line end", "kalam", "[Zuq]\r\n" + arabic, true},
      // Not a whole-line file, but a word file the card reads from the cache.
      {"[ZuQ] header of the word card files", "bayt", "[ZuQ]\r\n" + arabic + "\r\n", true},
      {"header with a blank", "qalam", "[Zuq] \r\n" + arabic + "\r\n", false},
      {"header alone", "shams", "[Zuq]\r\n", false},
      {"no file", "nothing", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.content.empty()) writeProgramFile(std::string("Exp/") + c.fileName, c.content);
    lesson().Label2.caption = "before";

    EXPECT_TRUE(fakes.toolkit.clickLink(lesson().WB1, std::string("file:///C:/Quenlory/m1/") + c.fileName));

    // The click loads the word's card first, which empties the headword.
    EXPECT_EQ(lesson().Label2.caption.get(), c.shown ? velmor::ShapeArabicAnsi(arabic) : "");
  }
}

TEST_F(PageLinksTest, ACompletedDownloadOfEitherBrowserArmsTheCleanup) {
  for (ui::Browser* browser : {&lesson().WB1, &lesson().WB5}) {
    SCOPED_TRACE(browser->name());
    drive.write("Quenlory/m1/oop.htm", "page");
    drive.write("Quenlory/m1/oop2.htm", "exercise");
    ASSERT_EQ(fakes.toolkit.nextTick(program.Form3->Timer1), std::nullopt);

    ui::Raise(browser->onDownloadComplete);

    EXPECT_EQ(fakes.toolkit.nextTick(program.Form3->Timer1), fakes.toolkit.now() + 300);
    fakes.toolkit.advance(299);
    EXPECT_TRUE(tempPageExists());
    fakes.toolkit.advance(1);
    EXPECT_FALSE(tempPageExists());
    EXPECT_FALSE(drive.exists("Quenlory/m1/oop2.htm"));
  }
}

}  // namespace
}  // namespace quenlory::testing
