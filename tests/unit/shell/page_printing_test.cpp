// Printing the page on show: the self-printing variant of the page and its
// way through the temporary page into the off-screen browser.
#include <optional>
#include <string>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/formats/pack_archive.h"
#include "velmor/shell/page_printing.h"

namespace quenlory::testing {
namespace {

using velmor::kPrintScript;
using velmor::MakeSelfPrintingPage;

// A row gives a page and what it must become. The script goes in front of the first closing body
// tag, found in any letter case, and the tag keeps its own letters. The icon names are swapped
// throughout the page, even behind that tag, but only where a slash stands before them: "/pen.gif"
// becomes "/pen2.gif", while a bare "voice.gif" stays.
TEST(MakeSelfPrintingPage, InsertsThePrintScriptBeforeTheFirstBodyEndAndSwapsTheIcons) {
  // A std::string, so that + can join it to the literals in the rows.
  const std::string S = kPrintScript;
  struct Case {
    const char* name;
    std::string page;
    // nullopt means the page is refused: without a whole closing body tag there is no place for
    // the script.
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

// Each test starts with the first page on show and its temporary file already deleted, so a
// temporary page found later comes from the print.
class PagePrintingTest : public CourseTest {
 protected:
  void SetUp() override {
    openFirstPage();
    fakes.toolkit.advance(300);  // the displayed page's cleanup
    // A fatal failure in SetUp keeps the test body from running, so a leftover of the displayed
    // page is not taken for a print.
    ASSERT_FALSE(tempPageExists());
  }
  velmor::Form1& lesson() { return program.Form1.get(); }
  // WB5 is the browser the print loads its page into; a count of zero shows that a refused print
  // never reached it.
  std::size_t printNavigations() { return fakes.toolkit.navigations(lesson().WB5).size(); }
};

TEST_F(PagePrintingTest, PrintLoadsTheSelfPrintingPageIntoThePrintBrowserAndCleansUp) {
  toolbar("print");

  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(tempPage(), "<html><body>One <img src=\"/voice2.gif\">" + std::string(kPrintScript) + "</body></html>\r\n");
  EXPECT_EQ(fakes.toolkit.navigations(lesson().WB5), std::vector<std::string>{kTempPage});
  // The one navigation is the opening of the page in SetUp.
  EXPECT_EQ(fakes.toolkit.navigations(lesson().WB1).size(), 1u) << "the page browser is left alone";

  // The navigation is only asked for until this call delivers it. The file has to stay on disk up
  // to then, and the 300 ms until its deletion are counted from the delivery.
  fakes.toolkit.deliverNavigations();
  EXPECT_EQ(fakes.toolkit.documents(lesson().WB5), std::vector<std::string>{kTempPage});
  EXPECT_EQ(fakes.toolkit.nextTick(program.Form3->Timer1), fakes.toolkit.now() + 300);
  fakes.toolkit.advance(300);
  EXPECT_FALSE(tempPageExists());
}

TEST_F(PagePrintingTest, ThePrintedPageIsDecipheredAgainFromTheCachedCopy) {
  // The page is already on show when its cached copy changes, so the new text can reach the
  // temporary page only if the print reads the copy again.
  drive.write("Quenlory/m1/l1_n1.s", Enciphered("<body>changed in the cache</body>"));
  toolbar("print");
  // The cached text has no line end, yet the temporary page closes with one.
  EXPECT_EQ(tempPage(), "<body>changed in the cache" + std::string(kPrintScript) + "</body>\r\n");
}

// The print takes the page's file where the fetch put it, by the rule the
// fetch takes a page by: a page path it refuses prints nothing, as a missing
// copy does, also where a file lies at the place the path would reach.
TEST_F(PagePrintingTest, APagePathTheCoursePathRuleRefusesPrintsNothing) {
  // Both planted files are whole pages with a body end, so they would print if the path were
  // followed. Below C:\Quenlory, M1\..\..\outside\x.s climbs to C:\outside\x.s, the first of them.
  drive.write("outside/x.s", Enciphered("<html><body>outside</body></html>"));
  drive.write("Quenlory/m1/.x.s", Enciphered("<html><body>hidden</body></html>"));
  // C:\CDM1\l1_n1.s begins with the same letters as the folder C:\CD but does not lie in it, so it
  // is refused although the cache holds a page of that name.
  for (const char* path : {"C:\\CD\\M1\\..\\..\\outside\\x.s", "C:\\CD\\..\\outside\\x.s", "C:\\CD\\M1\\.x.s",
                           "C:\\CD\\C:\\outside\\x.s", "C:\\CDM1\\l1_n1.s", ""}) {
    SCOPED_TRACE(path);
    // The boxes add up over the loop; each path must add exactly one.
    const std::size_t boxes = fakes.toolkit.messageBoxes().size();
    // Only the entry of the page on show is replaced, as that is the one the print looks up; at()
    // throws if CurrentPage is no valid index.
    program.state.PagePaths.at(static_cast<std::size_t>(program.state.CurrentPage)) = path;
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
  } cases[] = {
      {"no body end", true, false}, {"no body end, before the cleanup", true, true}, {"no cached copy", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t boxes = fakes.toolkit.messageBoxes().size();
    drive.write("Quenlory/m1/l1_n1.s", Enciphered("<html><body>no end</html>"));
    // The copy is written for every row and then taken away here, so this row differs from the
    // first only in the missing file.
    if (!c.cachedCopy) removeProgramFile("m1/l1_n1.s");
    if (c.withinCleanup) drive.write("Quenlory/m1/oop.htm", "<html><body>no end</html>");

    toolbar("print");

    ASSERT_EQ(fakes.toolkit.messageBoxes().size(), boxes + 1);
    EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, "Can not print this page! Error no 2");
    // This also covers the row that planted oop.htm: a failed print removes the page that was
    // still on disk.
    EXPECT_FALSE(tempPageExists());
    EXPECT_EQ(printNavigations(), 0u);
  }
}

// The print in each way the media reach the course: the media folder, a web
// server (the page downloaded into the program folder) and the pack
// archives (the page extracted into the temporary cache).
enum class MediaMode { Folder, Url, Pack };

class PrintInEveryMediaModeTest : public CourseTest, public ::testing::WithParamInterface<MediaMode> {
 protected:
  // The slash at the end is needed, because "M1/" and the page name are appended directly.
  static constexpr const char* kServed = "http://127.0.0.1:8080/cd/";
  void SetUp() override {
    // The settings and the media have to be in place before openFirstPage() below. The folder mode
    // needs nothing beyond what CourseTest provides.
    switch (GetParam()) {
      case MediaMode::Folder: break;
      case MediaMode::Url:
        writeSettings("URLPath=" + std::string(kServed) + "\r\n");
        for (const auto& [name, html] : pages())
          fakes.http.respondBody(kServed + std::string("M1/") + name, Enciphered(html));
        break;
      case MediaMode::Pack: {
        writeSettings("RealMode=false\r\n");
        std::vector<formats::PackMember> members;
        // The pages go into the pack already enciphered, so the program has to extract a member
        // first and decipher it afterwards.
        for (const auto& [name, html] : pages()) members.push_back({name, Enciphered(html)});
        writeProgramFile("Data/M", formats::WritePack(members, {.shift = 77}));
        break;
      }
    }
    openFirstPage();
    fakes.toolkit.advance(300);  // the displayed page's cleanup
    ASSERT_EQ(program.Form1->lblStatus.caption.get(), "");
  }
  static std::vector<std::pair<std::string, std::string>> pages() {
    return {{"l1_n1.s", kPage1}, {"l1_p2.s", kPage2}, {"l1_q3.s", kPage3}};
  }
};

TEST_P(PrintInEveryMediaModeTest, PrintsThePageOnShowFromWhereItWasFetched) {
  // Taken with the page already on show, so the requests that fetched it do not count against the
  // print.
  const std::size_t asked = fakes.http.requests().size();
  toolbar("print");

  EXPECT_EQ(messages(), std::vector<std::string>{});
  ASSERT_TRUE(tempPageExists());
  EXPECT_EQ(tempPage(), "<html><body>One <img src=\"/voice2.gif\">" + std::string(kPrintScript) + "</body></html>\r\n");
  EXPECT_EQ(fakes.toolkit.navigations(program.Form1->WB5), std::vector<std::string>{kTempPage});
  EXPECT_EQ(fakes.http.requests().size(), asked) << "the page on show is not fetched again";
}

INSTANTIATE_TEST_SUITE_P(Modes, PrintInEveryMediaModeTest,
                         ::testing::Values(MediaMode::Folder, MediaMode::Url, MediaMode::Pack),
                         [](const ::testing::TestParamInfo<MediaMode>& p) {
                           // These names replace the running index in the test names; GoogleTest
                           // accepts only letters, digits and underscores here.
                           return p.param == MediaMode::Folder ? "Folder" : p.param == MediaMode::Url ? "Url" : "Pack";
                         });

}  // namespace
}  // namespace quenlory::testing
