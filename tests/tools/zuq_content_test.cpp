// zuq encipher / decipher, pack and fetch as a course author runs them, and
// the demo course they build.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

// Runs the zuq tool as a separate command and judges it by exit status, printed text and the files
// it leaves. Tests write their input into the temporary folder `work` and hand one command's
// output file to the next, so a later check rests on the earlier commands having passed. The fetch
// tests use `drive` instead, whose root plays "C:\". Those tests copy the demo course there first,
// and the others only name it as a source of settings, pages and archives.
class ZuqContentTest : public ZuqTest {
 protected:
  std::string path(const std::string& name) const { return work / name; }
};

TEST_F(ZuqContentTest, EncipherThenDecipherWithTheCoursesSettingsGivesThePageBack) {
  // The bytes between the tags lie above 0x7F and are not valid UTF-8, so any text conversion on
  // the way would break the comparison below.
  work.write("page.htm", "<html>\xC7\xE1\xD3\xE1\xC7\xE3</html>");
  EXPECT_EQ(zuq({"encipher", path("page.htm"), path("page.s"), "--app", DEMO_CD}).status, 0);
  // Without this, an encipher that merely copied the page would pass the round trip.
  EXPECT_NE(work.read("page.s"), work.read("page.htm"));
  EXPECT_EQ(zuq({"decipher", path("page.s"), path("back.htm"), "--app", DEMO_CD}).status, 0);
  EXPECT_EQ(work.read("back.htm"), work.read("page.htm"));
}

TEST_F(ZuqContentTest, OptionsOverrideTheSettingsAndAnEmptyPassMeansTheDefault) {
  work.write("a.htm", "AA");
  const std::string fiftyFive(55, 'D');
  ASSERT_EQ(zuq({"encipher", path("a.htm"), path("a.s"), "--pass", "", "--default-pass", fiftyFive}).status, 0);
  // Each output byte is the plain byte plus a key byte: 65 + 68 = 133. The empty --pass adds
  // nothing, so the default phrase alone supplies the key.
  EXPECT_EQ(work.read("a.s"), std::string(2, static_cast<char>('A' + 'D')));
  ASSERT_EQ(zuq({"encipher", path("a.htm"), path("b.s"), "--pass", "k", "--filler", "!"}).status, 0);
  EXPECT_EQ(work.read("b.s"), std::string(2, static_cast<char>('A' + 'k')));
  // The same options with --app added must give the same bytes as b.s, so options win over the
  // course's settings.
  ASSERT_EQ(zuq({"encipher", path("a.htm"), path("c.s"), "--app", DEMO_CD, "--pass", "k", "--filler", "!"}).status, 0);
  EXPECT_EQ(work.read("c.s"), work.read("b.s"));
}

TEST_F(ZuqContentTest, CipherCommandsRefuseWhatTheyCannotDo) {
  work.write("a.htm", "A");
  work.write("empty.htm", "");
  struct Case {
    std::vector<std::string> args;
    // Status 2 means the arguments cannot make a key; 1 means a file or folder they name cannot be
    // used.
    int status;
  } cases[] = {
      {{"encipher", path("a.htm"), path("a.s")}, 2},                     // no key at all
      {{"encipher", path("a.htm"), path("a.s"), "--pass", "short"}, 2},  // no filler
      {{"encipher", path("a.htm"), path("a.s"), "--pass", "k", "--filler", "ab"}, 2},
      {{"decipher", path("none.s"), path("a.htm"), "--app", DEMO_CD}, 1},
      {{"decipher", path("empty.htm"), path("x.htm"), "--app", DEMO_CD}, 1},
      {{"decipher", path("a.htm"), path("nofolder/x.htm"), "--app", DEMO_CD}, 1},
      {{"encipher", path("a.htm"), path("a.s"), "--app", path("nowhere")}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(zuq(c.args).status, c.status) << c.args.back();
}

TEST_F(ZuqContentTest, PackCreateListAndExtract) {
  work.write("One.txt", "first");
  work.write("two.wav", std::string(3000, 'w'));
  // Differs from One.txt only in folder and case. Members are stored by bare name in the order
  // given, and the lookup of ONE.TXT below ignores case and returns the first match, "first".
  work.write("dup/one.txt", "second");
  const std::string archive = path("I");
  ASSERT_EQ(zuq({"pack", "create", archive, path("One.txt"), path("two.wav"), path("dup/one.txt"), "--shift", "9",
                 "--gap", "3"})
                .status,
            0);
  EXPECT_EQ(zuq({"pack", "list", archive, "--shift", "9"}).out, "One.txt\ntwo.wav\none.txt\n");
  struct Case {
    std::string archive;
    std::string member;
    // The result code extract prints: 1 extracted, 0 no such member, -1 no archive at that path,
    // -2 a file that is not an archive.
    std::string printed;
    std::string contents;
  } cases[] = {
      {archive, "ONE.TXT", "1\n", "first"},
      {archive, "two.wav", "1\n", std::string(3000, 'w')},
      {archive, "three", "0\n", ""},
      {path("none"), "one.txt", "-1\n", ""},
      {path("two.wav"), "one.txt", "-2\n", ""},
  };
  for (const Case& c : cases) {
    // Keeps an earlier case's extraction from being read as this one's; removing a file that is
    // not there is no error.
    std::filesystem::remove(path("out"));
    const ZuqRun r = zuq({"pack", "extract", c.archive, c.member, path("out"), "--shift", "9"});
    EXPECT_EQ(r.status, c.printed == "1\n" ? 0 : 1) << c.member;
    EXPECT_EQ(r.out, c.printed) << c.member;
    if (!c.contents.empty()) {
      EXPECT_EQ(work.read("out"), c.contents) << c.member;
    }
  }
  EXPECT_EQ(zuq({"pack", "create", archive, path("One.txt"), "--gap", "0"}).status, 1);
  // A shift of 256 is one more than a byte holds and counts as a wrong argument (2), whereas the
  // gap of 0 fails as a run (1).
  EXPECT_EQ(zuq({"pack", "list", archive, "--shift", "256"}).status, 2);
}

TEST_F(ZuqContentTest, APlainArchiveStoresContentsAsTheyAre) {
  work.write("a.txt", "plain text");
  ASSERT_EQ(zuq({"pack", "create", path("P"), path("a.txt"), "--plain", "--shift", "40"}).status, 0);
  EXPECT_NE(work.read("P").find("plain text"), std::string::npos);
  // Extract is not told of --plain, so it has to learn from the archive that the contents are
  // stored unchanged.
  EXPECT_EQ(zuq({"pack", "extract", path("P"), "a.txt", path("out"), "--shift", "40"}).out, "1\n");
  EXPECT_EQ(work.read("out"), "plain text");
}

TEST_F(ZuqContentTest, TheDemoCourseHoldsItsPagesAndArchives) {
  const ZuqRun index = zuq({"decipher", std::string(DEMO_CD) + "/M1/Engindex.s", path("index.htm"), "--app", DEMO_CD});
  ASSERT_EQ(index.status, 0);
  for (const char* link : {"href=\"le1\"", "href=\"le2\"", "href=\"le3\""})
    EXPECT_NE(work.read("index.htm").find(link), std::string::npos) << link;
  const std::string pages = zuq({"pack", "list", std::string(DEMO_CD) + "/Data/M", "--app", DEMO_CD}).out;
  for (const char* page : {"Engindex.s", "l1p1.s", "l3p2.s"}) EXPECT_NE(pages.find(page), std::string::npos) << page;
  EXPECT_NE(zuq({"pack", "list", std::string(DEMO_CD) + "/Data/S1", "--app", DEMO_CD}).out.find("du1_1_salam.wav"),
            std::string::npos);
}

// The demo course installed in "C:\Quenlory" and switched to pack mode.
TEST_F(ZuqContentTest, FetchInPackModeExtractsIntoTheTemporaryCache) {
  std::filesystem::copy(DEMO_CD, drive / "Quenlory", std::filesystem::copy_options::recursive);
  const std::string app = drive / "Quenlory";
  // Changes the copy's settings, which is why the course is copied before use.
  ASSERT_EQ(zuq({"ini", "write", app + "/Data/ZuQ.ini", "ZuQSetting", "RealMode", "false"}).status, 0);
  const ZuqRun r = zuq({"fetch", app, "C:\\Quenlory\\Images\\cat.jpg"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "FetchTarget=c:\\~temp\\t~101\\Images\\cat.jpg\nExists=true\nBusy=false\n");
  EXPECT_EQ(drive.read("~temp/t~101/Images/cat.jpg"), drive.read("Quenlory/Images/cat.jpg"));

  // A missing picture still gets its target path; only Exists tells the caller that nothing is
  // there. The dotted folder below is refused outright, with an empty target.
  EXPECT_EQ(zuq({"fetch", app, "C:\\Quenlory\\Images\\none.jpg"}).out,
            "FetchTarget=c:\\~temp\\t~101\\Images\\none.jpg\nExists=false\nBusy=false\n");
  EXPECT_EQ(zuq({"fetch", app, "C:\\Quenlory\\.x\\a.jpg"}).out, "FetchTarget=\nExists=false\nBusy=false\n");
}

// In real mode the course's media folder is the CD at "C:\Dovra\".
TEST_F(ZuqContentTest, FetchInRealModeCopiesFromTheMediaFolder) {
  std::filesystem::copy(DEMO_CD, drive / "Dovra", std::filesystem::copy_options::recursive);
  std::filesystem::copy(DEMO_CD, drive / "Quenlory", std::filesystem::copy_options::recursive);
  // The path holds two backslashes after Dovra, and the target has one: the part after the media
  // root is carried over to the installed course's folder.
  const ZuqRun r = zuq({"fetch", drive / "Quenlory", "C:\\Dovra\\\\Sounds\\qitta.wav"});
  EXPECT_EQ(r.out, "FetchTarget=C:\\Quenlory\\Sounds\\qitta.wav\nExists=true\nBusy=false\n");
}

}  // namespace
}  // namespace quenlory::testing
