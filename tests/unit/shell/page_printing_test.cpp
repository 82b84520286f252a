// Printing the page on show: the self-printing variant of the page and its
// way through the temporary page into the off-screen browser.
#include <optional>
#include <string>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/shell/page_printing.h"

namespace quenlory::testing {
namespace {

using velmor::kPrintScript;
using velmor::MakeSelfPrintingPage;

TEST(MakeSelfPrintingPage, InsertsThePrintScriptBeforeTheFirstBodyEndAndSwapsTheIcons) {
  const std::string S = kPrintScript;
  struct Case {
    const char* name;
    std::string page;
    std::optional<std::string> printed;
  } cases[] = {
      {"plain", "<html><body>x</body></html>", "<html><body>x" + S + "</body></html>"},
      {"capitals kept", "<HTML><BODY>x</BODY></HTML>", "<HTML><BODY>x" + S + "</BODY></HTML>"},
      {"two body ends", "a</Body>b</body>c", "a" + S + "</Body>b</body>c"},
      {"icons in any case", "<img src=\"i/VOICE.GIF\"><img src=\"i/Pen.Gif\"></body>",
       "<img src=\"i/voice2.gif\"><img src=\"i/pen2.gif\">" + S + "</body>"},
      {"every icon", "/voice.gif /voice.gif /pen.gif</body>/pen.gif",
       "/voice2.gif /voice2.gif /pen2.gif" + S + "</body>/pen2.gif"},
      {"no icons", "<p>Voice and pen.gif</p>\r\n</body>", "<p>Voice and pen.gif</p>\r\n" + S + "</body>"},
      {"icons without the slash", "voice.gif</body>", "voice.gif" + S + "</body>"},
      {"no body end", "<html><body>x</html>", std::nullopt},
      {"a broken body end", "<html>x</bod y></html>", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeSelfPrintingPage(c.page), c.printed) << c.name;
}

class PagePrintingTest : public CourseTest {
 protected:
  void SetUp() override {
    openFirstPage();
    fakes.toolkit.advance(300);  // the displayed page's cleanup
    ASSERT_FALSE(tempPageExists());
  }
  velmor::Form1& lesson() { return program.Form1.get(); }
  std::size_t printNavigations() { return fakes.toolkit.navigations(lesson().WB5).size(); }
};

TEST_F(PagePrintingTest, PrintLoadsTheSelfPrintingPageIntoThePrintBrowserAndCleansUp) {
  toolbar("print");

  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(tempPage(), "<html><body>One <img src=\"/voice2.gif\">" + std::string(kPrintScript) + "</body></html>\r\n");
  EXPECT_EQ(fakes.toolkit.navigations(lesson().WB5), std::vector<std::string>{kTempPage});
  EXPECT_EQ(fakes.toolkit.navigations(lesson().WB1).size(), 1u) << "the page browser is left alone";

  fakes.toolkit.deliverNavigations();
  EXPECT_EQ(fakes.toolkit.documents(lesson().WB5), std::vector<std::string>{kTempPage});
  EXPECT_EQ(fakes.toolkit.nextTick(program.Form3->Timer1), fakes.toolkit.now() + 300);
  fakes.toolkit.advance(300);
  EXPECT_FALSE(tempPageExists());
}

TEST_F(PagePrintingTest, ThePrintedPageIsDecipheredAgainFromTheCachedCopy) {
  drive.write("Quenlory/m1/l1_n1.s", Enciphered("<body>changed in the cache</body>"));
  toolbar("print");
  EXPECT_EQ(tempPage(), "<body>changed in the cache" + std::string(kPrintScript) + "</body>\r\n");
}

// The print takes the page's file below the cache's M1 by the rule the
// fetch takes a page by: a name it refuses prints nothing, as a missing
// copy does, also where a file lies at the place the name would reach.
TEST_F(PagePrintingTest, ANameTheCoursePathRuleRefusesPrintsNothing) {
  drive.write("outside/x.s", Enciphered("<html><body>outside</body></html>"));
  drive.write("Quenlory/M1/.x.s", Enciphered("<html><body>hidden</body></html>"));
  for (const char* name : {"y\\..\\..\\..\\outside\\x.s", "..\\..\\outside\\x.s", ".x.s", "C:\\outside\\x.s", ""}) {
    SCOPED_TRACE(name);
    const std::size_t boxes = fakes.toolkit.messageBoxes().size();
    program.state.CurrentPageFile = name;
    toolbar("print");
    ASSERT_EQ(fakes.toolkit.messageBoxes().size(), boxes + 1);
    EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, "Can not print this page! Error no 2");
    EXPECT_FALSE(tempPageExists());
    EXPECT_EQ(printNavigations(), 0u);
  }
}

TEST_F(PagePrintingTest, APageWithoutABodyEndIsNotPrinted) {
  struct Case {
    const char* name;
    bool cachedCopy;
    bool withinCleanup;  // printed while the displayed page is still on disk
  } cases[] = {{"no body end", true, false}, {"no body end, before the cleanup", true, true},
               {"no cached copy", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t boxes = fakes.toolkit.messageBoxes().size();
    drive.write("Quenlory/m1/l1_n1.s", Enciphered("<html><body>no end</html>"));
    if (!c.cachedCopy) removeProgramFile("m1/l1_n1.s");
    if (c.withinCleanup) drive.write("Quenlory/m1/oop.htm", "<html><body>no end</html>");

    toolbar("print");

    ASSERT_EQ(fakes.toolkit.messageBoxes().size(), boxes + 1);
    EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, "Can not print this page! Error no 2");
    EXPECT_FALSE(tempPageExists());
    EXPECT_EQ(printNavigations(), 0u);
  }
}

}  // namespace
}  // namespace quenlory::testing
