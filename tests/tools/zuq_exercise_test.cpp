// zuq exercise: the board of a plain page and of the demo course's pages,
// after the learner's actions.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

// Holds the board that zuq's exercise command prints to exact name=value lines, on small pages
// written into the work folder and on pages of the demo course. Each run is a program of its own
// that applies the actions on its command line from left to right and prints the board it ends
// with, so a test sees the final state and not the steps between. Only picks the lines under test
// out of that output. Exit status 2 stands for words the command cannot read, 1 for a page, folder
// or row it cannot find.
class ZuqExerciseTest : public ZuqTest {
 protected:
  // The lines of a run that begin with one of the prefixes, in order.
  static std::vector<std::string> Only(const ZuqRun& run, const std::vector<std::string>& prefixes) {
    std::vector<std::string> kept;
    // The output is walked once, so the kept lines stand in the board's order, not that of the
    // prefixes. A prefix takes in longer names too: LblScore0 keeps its Caption, Top and Tag.
    for (const std::string& line : Lines(run.out))
      if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return line.starts_with(p); }))
        kept.push_back(line);
    return kept;
  }
};

TEST_F(ZuqExerciseTest, PrintsEveryRowOfAPlainPagesBoard) {
  // "بيت" and "باب", Windows-1256.
  work.write("ex.htm",
             "<a href=\"_j_2\">go</a><a ily=\"j_q1_2\">\xC8\xED\xCA</a><a ily=\"j_q2_1\">\xC8\xC7\xC8</a>"
             "<a ily=\"j_a1\">\xC8\xC7\xC8</a><a ily=\"j_a2\">\xC8\xED\xCA</a>");
  // The page counts from one and the command line from zero: j_q1_2 pairs question 1 with answer
  // 2, which is --drop 0 1. Row 0 therefore scores 252, and row 1, for which nothing was dropped,
  // 251.
  const ZuqRun run = zuq({"exercise", work / "ex.htm", "--drop", "0", "1", "--answer"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  // Three header lines and 16 for each of two rows make 35. The slice from 3 to 19 below relies on
  // it, so a mismatch has to end the test here.
  ASSERT_EQ(lines.size(), 3u + 2 * 16);
  EXPECT_EQ(lines[0], "Kind=1");
  EXPECT_EQ(lines[1], "ItemCount=2");
  EXPECT_EQ(lines[2], "Rows=2");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 19),
            (std::vector<std::string>{
                "lRight0.Caption=" + Lines(zuq({"shape", "--ansi", "بيت"}).out)[0],
                "lLeft0.Caption=" + Lines(zuq({"shape", "--ansi", "باب"}).out)[0],
                "LblScore0.Caption=252",
                "lRight0.Top=48",
                "lRight0.Visible=true",
                "lRight0.BackColor=0x00004080",
                "lRight0.Border=1",
                "lLeft0.Top=48",
                "lLeft0.Height=41",
                "lLeft0.BackColor=0x00505050",
                "lLeft0.Border=0",
                "lLeft0.Tag=-1",
                "lJoin0.Visible=true",
                "lJoin0.Tag=0:1",
                "LblScore0.Top=56",
                "LblScore0.Tag=0:1",
            }));
  EXPECT_EQ(Only(run, {"LblScore1.Caption", "lLeft1.BackColor", "lLeft1.Border", "lLeft1.Tag", "LblScore1.Top"}),
            (std::vector<std::string>{"LblScore1.Caption=251", "lLeft1.BackColor=0x00004080", "lLeft1.Border=1",
                                      "lLeft1.Tag=0", "LblScore1.Top=107"}));
}

TEST_F(ZuqExerciseTest, AppliesTheActionsInTheirOrder) {
  work.write("tf.htm", "<a href=\"_m_2\">x</a><a ily=\"j_q1_1\">\xC8</a><a ily=\"j_q2_0\">\xC8</a>");
  // Row 1 is toggled after --answer and its score caption ends empty, while row 0, toggled before
  // it, keeps 252. Grouping the actions by kind would lose that difference.
  EXPECT_EQ(Only(zuq({"exercise", work / "tf.htm", "--toggle", "0", "--answer", "--toggle", "1"}), {"LblScore"}),
            (std::vector<std::string>{"LblScore0.Caption=252", "LblScore0.Top=56", "LblScore0.Tag=1",
                                      "LblScore1.Caption=", "LblScore1.Top=97", "LblScore1.Tag=0"}));
  work.write("or.htm", "<a href=\"_c_2\">x</a><a ily=\"j_q1_2\">\xC8</a><a ily=\"j_q2_1\">\xCA</a>");
  EXPECT_EQ(Only(zuq({"exercise", work / "or.htm", "--answer", "--swap", "1", "0"}), {"LblScore0"}),
            (std::vector<std::string>{"LblScore0.Caption=251", "LblScore0.Top=56", "LblScore0.Tag=1"}));
}

TEST_F(ZuqExerciseTest, ALongDemoStatementWrapsAndAMissingPageIsReported) {
  const ZuqRun run = zuq({"exercise", "--app", DEMO_CD, "l2_q4.htm"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(Only(run, {"Kind", "ItemCount", "Rows", "lLeft2.Height", "lLeft3.Top"}),
            (std::vector<std::string>{"Kind=2", "ItemCount=5", "Rows=5", "lLeft2.Height=82", "lLeft3.Top=236"}));
  // Captions print as decimal codes, so the line break of a wrapped one shows as 13 10, carriage
  // return and line feed.
  EXPECT_NE(run.out.find(" 13 10 "), std::string::npos);
  // With --app a missing page still prints a board, an empty one with a message; without --app the
  // run exits 1.
  EXPECT_EQ(Lines(zuq({"exercise", "--app", DEMO_CD, "none.htm"}).out),
            (std::vector<std::string>{"Kind=0", "ItemCount=0", "Rows=0", "MessageBox=Can not find Page"}));
}

// Runs on one course folder at once (a test run in parallel, a course author
// beside a running courseware) each decipher into a folder of their own, so
// none deletes another's page.
TEST_F(ZuqExerciseTest, RunsOnOneCourseAtOnceEachFindTheirBoard) {
  constexpr int kRuns = 8;
  std::string script;
  for (int i = 0; i < kRuns; ++i)
    script += Quote(ZUQ_PATH) + " exercise --app " + Quote(DEMO_CD) + " l2_q4.htm > " +
              Quote(work / ("run" + std::to_string(i))) + " 2>&1 &\n";
  script += "wait\n";
  // A bare wait returns 0 whatever the background runs returned, so this shows only that the
  // script ran. The first line of each output file tells whether that run found its page.
  ASSERT_EQ(std::system(("sh -c " + Quote(script)).c_str()), 0);
  for (int i = 0; i < kRuns; ++i) EXPECT_EQ(Lines(work.read("run" + std::to_string(i))).at(0), "Kind=2") << "run " << i;
  EXPECT_FALSE(std::filesystem::exists(std::string(DEMO_CD) + "/M1/oop.htm"));
}

TEST_F(ZuqExerciseTest, RefusesWrongWordsAndRowsTheBoardLacks) {
  work.write("ex.htm", "<a href=\"_c_1\">x</a><a ily=\"j_q1_1\">\xC8</a>");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"exercise", work / "ex.htm", "--drop", "0"},
           {"exercise", work / "ex.htm", "--swap", "0", "x"},
           {"exercise", work / "ex.htm", "--jump"},
           {"exercise", "--app", work.path()},
       })
    EXPECT_EQ(zuq(args).status, 2) << args.back();
  // The words are well formed, but the board has only row 0, so asking for row 3 fails with 1, not
  // 2.
  EXPECT_EQ(zuq({"exercise", work / "ex.htm", "--swap", "0", "3"}).status, 1);
  EXPECT_EQ(zuq({"exercise", work / "missing.htm"}).status, 1);
  EXPECT_EQ(zuq({"exercise", "--app", work / "nothing", "ex.htm"}).status, 1);
}

}  // namespace
}  // namespace quenlory::testing
