// zuq lesson: a lesson link's handling, on small course folders and on the
// demo course.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

// The base fixture's constructor runs first and points QUENLORY_DRIVE_C at an empty temporary
// drive, so nothing exists under C:\Cd here. The program folder is written afresh for every test,
// which keeps one test's lesson lists out of the next.
class ZuqLessonTest : public ZuqTest {
 protected:
  // A program folder with its settings (RealMode, media on the CD at C:\Cd)
  // and a language file of two lesson titles.
  ZuqLessonTest() {
    work.write("app/Data/ZuQ.ini",
               "[ZuQSetting]\r\nAlwaysUpdate=false\r\nNodownload=false\r\nSetResolution=false\r\nLevel=1\r\n"
               "ShowLink=false\r\nRealMode=true\r\nURLPath=C:\\Cd\r\nLang=1\r\nLang1=Eng\r\n");
    work.write("app/Data/Eng.inf",
               "[ZuQSettings]\r\nFont=Arial\r\nFontSize=18\r\nFontSmallSize=12\r\n"
               "[MainString]\r\nLesson1=Greetings\r\nLesson2=The Family\r\n");
  }
  std::string app() const { return work.path() + "/app"; }
};

TEST_F(ZuqLessonTest, PrintsThePageTablesAndTitlesOfTheLinkedLesson) {
  // The link le2 is read from Data/L1/2.inf. The three entries use a space, a comma and a bar
  // before the kind number, with stray blanks and an empty line between, so PageCount must be 3
  // and not 4. Each path is joined to URLPath: \M1\b.s becomes C:\Cd\M1\b.s.
  work.write("app/Data/L1/2.inf", "  \\M1\\a_n.s 1 \r\n\r\n\\M1\\b.s,2\r\n\\M1\\c_q.s|3\r\n");
  const ZuqRun run = zuq({"lesson", app(), "le2"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{
                                "PageCount=3",
                                "Page1=C:\\Cd\\M1\\a_n.s",
                                "Kind1=1",
                                "Page2=C:\\Cd\\M1\\b.s",
                                "Kind2=2",
                                "Page3=C:\\Cd\\M1\\c_q.s",
                                "Kind3=3",
                                // "الدرس الثاني", shaped
                                "lblTitle=167 156 67 81 148 66 32 102 98 95 148 66",
                                "lblTitleEnglish=The Family",
                            }));
}

TEST_F(ZuqLessonTest, ReportsTheMessagesOfLessonsThatCannotBeOpened) {
  struct Case {
    const char* link;
    const char* message;  // empty: none
  };
  // Neither le25 nor le7 has a list file under app/Data/L1, yet they must give different messages.
  // In each case the command still exits 0.
  const Case cases[] = {
      {"le25", "MessageBox=لا يتم إنشاء هذا الدرس"},
      {"le7", "MessageBox=file not found"},
      {"index", ""},  // no lesson number: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const ZuqRun run = zuq({"lesson", app(), c.link});
    ASSERT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "PageCount=0");
    // Both sides are booleans. With a message, the last line must equal it; for index the right
    // side is false, so the last line must differ from the empty text.
    EXPECT_EQ(lines.back() == c.message, std::string(c.message) != "") << run.out;
  }
}

TEST_F(ZuqLessonTest, LeavesNoDecipheredIndexPageBehind) {
  const ZuqRun run = zuq({"lesson", DEMO_CD, "le1"});
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("PageCount="), std::string::npos);
  // The page may exist in readable form while the command runs, but it must be gone from the
  // course folder once it has ended.
  EXPECT_FALSE(std::filesystem::exists(std::string(DEMO_CD) + "/M1/oop.htm"));
}

TEST_F(ZuqLessonTest, RefusesAFolderThatDoesNotExist) {
  // Status 1 means the words were right but the work failed; status 2 means an argument is
  // missing, here the link.
  EXPECT_EQ(zuq({"lesson", work.path() + "/none", "le1"}).status, 1);
  EXPECT_EQ(zuq({"lesson", app()}).status, 2);
}

}  // namespace
}  // namespace quenlory::testing
