// zuq as a course author runs it: its words, its output, its exit status.
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

// Runs zuq's settings, ini, pack, shape and render commands through the shared fixture and checks
// what a script around them would rely on: the printed text, the reason on standard error, the
// files left behind and the exit status. Status 0 is success, 1 a command that was understood but
// could not be carried out, and 2 words that make no valid command. Tests that need input files
// write them into the fixture's work folder first, and several then check that a refused command
// left them as they were.
TEST_F(ZuqTest, SettingsOfTheDemoCoursePrintsEveryFieldInOrder) {
  const ZuqRun r = zuq({"settings", DEMO_CD});
  ASSERT_EQ(r.status, 0) << r.out;
  const auto lines = Lines(r.out);

  // The names are gathered in the order they must be printed, with numbered families such as
  // LangFiles1 to LangFiles8 unrolled by loops: 9 + 8 + 8 + 40 + 20 = 85 lines. A new setting has
  // to be added here at its printed place.
  std::vector<std::string> expectedNames = {"AlwaysUpdate", "Nodownload", "SetResolution",  "Level",     "ShowLink",
                                            "RealMode",     "MediaRoot",  "MediaSeparator", "MediaIsUrl"};
  for (int i = 1; i <= 8; ++i) expectedNames.push_back("LangFiles" + std::to_string(i));
  for (const char* n :
       {"LangIndex", "LangFile", "LanguageFont", "FontSize", "FontSmallSize", "ProgName", "LangCaption", "Meaning"})
    expectedNames.push_back(n);
  for (int i = 1; i <= 40; ++i) expectedNames.push_back("LessonTitles" + std::to_string(i));
  for (const char* n : {"LabelsApplied",
                        "MediaRootLength",
                        "MediaImagesFolder",
                        "MediaSoundsFolder",
                        "MediaExpFolder",
                        "MediaLangFolder",
                        "CacheRoot",
                        "CacheImagesFolder",
                        "CacheSoundsFolder",
                        "CacheExpFolder",
                        "CacheM1Folder",
                        "CacheLangFolder",
                        "PictureExt",
                        "SoundExt",
                        "ExpExt",
                        "PagePassPhraseSource",
                        "DefaultPassPhraseSource",
                        "KeyFillerSource",
                        "PackShift",
                        "PackShiftSource"})
    expectedNames.push_back(n);
  // The loop below indexes expectedNames by the number of printed lines, so unequal sizes must
  // stop the test first.
  ASSERT_EQ(lines.size(), expectedNames.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), expectedNames[i]) << "line " << i + 1;

  // Whole lines are compared, so LangFile=Eng cannot be met by a longer line. The media root keeps
  // its closing backslash, which makes its length 9 and gives the images folder two backslashes in
  // a row.
  for (const char* line : {"RealMode=true",
                           "MediaRoot=C:\\Dovra\\",
                           "MediaSeparator=\\",
                           "MediaIsUrl=false",
                           "LangFiles1=Eng",
                           "LangFiles8=Tur",
                           "LangIndex=1",
                           "LangFile=Eng",
                           "FontSize=18",
                           "LessonTitles1=Greetings and Introductions",
                           "LessonTitles40=",
                           "LabelsApplied=true",
                           "ShowLink=false",
                           "MediaRootLength=9",
                           "MediaImagesFolder=C:\\Dovra\\\\Images",
                           "PictureExt=.jpg",
                           "ExpExt=",
                           "PagePassPhraseSource=file",
                           "PackShift=77",
                           "PackShiftSource=file"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(ZuqTest, SettingsOfAFolderWithoutSettingsShowsTheDefaults) {
  const ZuqRun r = zuq({"settings", work.path()});
  ASSERT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  for (const char* line :
       {"MediaRoot=c:\\Dovra", "RealMode=true", "Level=1", "ShowLink=false", "LangFile=", "LabelsApplied=false",
        "FontSize=0", "PagePassPhraseSource=built-in", "DefaultPassPhraseSource=built-in", "KeyFillerSource=built-in",
        "PackShift=77", "PackShiftSource=built-in"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  // A program lying outside drive C sees its folder on drive Z.
  const std::string cacheRoot = "CacheRoot=Z:" + [&] {
    // Only the separators change: a work folder /tmp/x is expected as Z:\tmp\x.
    std::string p = work.path();
    for (char& c : p)
      if (c == '/') c = '\\';
    return p;
  }();
  EXPECT_NE(std::find(lines.begin(), lines.end(), cacheRoot), lines.end()) << r.out;
}

TEST_F(ZuqTest, IniWriteThenReadKeepsTheRestOfTheFile) {
  work.write("s.ini", "; course settings\r\n[ZuQSetting]\r\nLang=1\r\nLevel=2\r\n");
  const std::string file = work / "s.ini";

  // Section and key are found whatever their case, and the file keeps its own spelling: zuqsetting
  // and LANG change the line Lang=1 under [ZuQSetting] to Lang=8.
  EXPECT_EQ(zuq({"ini", "write", file, "zuqsetting", "LANG", "8"}).status, 0);
  // A section the file lacks is added at its end together with the key.
  EXPECT_EQ(zuq({"ini", "write", file, "Other", "Key", "value"}).status, 0);

  EXPECT_EQ(work.read("s.ini"), "; course settings\r\n[ZuQSetting]\r\nLang=8\r\nLevel=2\r\n[Other]\r\nKey=value\r\n");
  EXPECT_EQ(zuq({"ini", "read", file, "ZuQSetting", "lang"}).out, "8\n");
}

// A failing command names its reason on standard error and exits 1; the
// output a script reads stays empty.
TEST_F(ZuqTest, FailuresSayWhyAndExitOne) {
  work.write("s.ini", "[A]\r\nEmpty=\r\nB=1\r\n");
  work.write("ro.ini", "[A]\r\nB=1\r\n");
  chmod((work / "ro.ini").c_str(), 0444);
  // 4 * 1024 * 1024 is the limit of 4194304 bytes that the messages below name; one byte more is
  // the smallest size refused.
  work.write("big.ini", std::string(4u * 1024u * 1024u + 1u, ';'));
  work.write("not_a_pack", "just some bytes that are no archive");
  // The pack cases below need this archive, and its shift of 77 is part of reading it: listing it
  // with shift 3 is one of the failures.
  ASSERT_EQ(zuq({"pack", "create", work / "pack", work / "s.ini", "--shift", "77"}).status, 0);
  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string reason;  // a part of the message
  };
  // Of these commands only pack extract prints a result number when it fails: 0 for a member the
  // archive lacks, -1 for an archive that does not exist, -2 for a file that is no archive. The
  // others must leave standard output empty. The cases share one folder and run in order, so a
  // refused write that changed s.ini would also upset the reads after the loop.
  const std::vector<Case> cases = {
      {{"ini", "read", work / "none.ini", "A", "B"}, "", "no such file"},
      {{"ini", "read", work / "s.ini", "A", "Missing"}, "", "no key Missing in section [A]"},
      {{"ini", "read", work / "s.ini", "Other", "B"}, "", "no key B in section [Other]"},
      {{"ini", "read", work / "big.ini", "A", "B"}, "", "larger than the limit of 4194304 bytes"},
      {{"ini", "read", work.path(), "A", "B"}, "", "is a folder"},
      {{"ini", "write", work / "ro.ini", "A", "B", "2"}, "", "is read-only"},
      {{"ini", "write", work / "big.ini", "A", "B", "2"}, "", "larger than the limit of 4194304 bytes"},
      {{"ini", "write", work / "no/folder.ini", "A", "B", "2"}, "", "its folder does not exist"},
      {{"ini", "write", work / "s.ini", "A", "B", "two\r\nC=3"}, "", "cannot stand on one INI line"},
      {{"pack", "extract", work / "pack", "other.ini", work / "out", "--shift", "77"},
       "0\n",
       "no member of that name (with shift 77)"},
      {{"pack", "extract", work / "none", "s.ini", work / "out"}, "-1\n", "no such archive file"},
      {{"pack", "extract", work / "not_a_pack", "s.ini", work / "out"}, "-2\n", "not a pack archive"},
      {{"pack", "list", work / "pack", "--shift", "3"}, "", "is not a pack archive of shift 3"},
      {{"pack", "list", work / "not_a_pack"}, "", "is not a valid archive"},
  };
  for (const Case& c : cases) {
    const ZuqRun r = zuq(c.args);
    EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args[1] << " " << c.args[2];
    EXPECT_EQ(r.out, c.out) << c.args[2];
    // Only a part of the message is looked for, so the wording and paths around the reason may
    // change freely.
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.args[2] << ": " << r.err;
  }
  EXPECT_EQ(work.read("ro.ini"), "[A]\r\nB=1\r\n");
  // What works exits 0: an empty value is a value.
  EXPECT_EQ(zuq({"ini", "read", work / "s.ini", "a", "empty"}).out, "\n");
  EXPECT_EQ(zuq({"ini", "read", work / "s.ini", "a", "empty"}).status, 0);
  EXPECT_EQ(zuq({"pack", "list", work / "pack", "--shift", "77"}).out, "s.ini\n");
  // Member names are matched without regard to case: S.INI finds s.ini, and the result number is
  // 1.
  const ZuqRun found = zuq({"pack", "extract", work / "pack", "S.INI", work / "out", "--shift", "77"});
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.out, "1\n");
}

TEST_F(ZuqTest, ACommandWithoutItsSubcommandPrintsItsUsage) {
  for (const char* group : {"ini", "pack"}) {
    const ZuqRun r = zuq({group});
    EXPECT_EQ(r.status, 2);
    // The usage shown is that of the group alone: its own commands are named, and shape, which
    // belongs to neither group, is not.
    EXPECT_NE(r.err.find(std::string("zuq ") + group + " "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("zuq shape"), std::string::npos) << r.err;
  }
  const ZuqRun wrong = zuq({"pack", "lst", "x"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("zuq pack list ARCHIVE"), std::string::npos) << wrong.err;
  const ZuqRun version = zuq({"--version"});
  EXPECT_EQ(version.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(version.out.rfind("zuq ", 0), 0u) << version.out;
  EXPECT_EQ(version.out.back(), '\n');
}

TEST_F(ZuqTest, RefusedWritesAndWrongWordsSayWhy) {
  work.write("s.ini", "[A]\r\nB=1\r\n");
  // Written as it stands, this value would put a second key, C=3, into the section; the whole
  // write is refused and the file keeps its bytes.
  EXPECT_EQ(zuq({"ini", "write", work / "s.ini", "A", "B", "two\r\nC=3"}).status, 1);
  EXPECT_EQ(work.read("s.ini"), "[A]\r\nB=1\r\n");
  EXPECT_EQ(zuq({"ini", "read", work / "s.ini", "A"}).status, 2);
  EXPECT_EQ(zuq({"frobnicate"}).status, 2);
  EXPECT_EQ(zuq({}).status, 2);
  EXPECT_EQ(zuq({"settings", work / "missing"}).status, 1);
  EXPECT_EQ(zuq({"--help"}).status, 0);
}

TEST_F(ZuqTest, ShapePrintsTheFontCodesOnOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  // Codes come out in visual order, the last letter first, so the leading space of the first case
  // is the closing 32. E1C7 is lam and alef in Windows-1256, two bytes that join into the one code
  // 176. Hex digits may be of either case and parted by a space, and the two options may come in
  // either order. Empty text still prints its line end.
  const Case cases[] = {
      {{"shape", " hg;glm"}, "73 153 149 145 148 66 32\n"},
      {{"shape", "--ansi", "(كلمة)"}, "193 73 153 149 235 194\n"},
      {{"shape", "--hex", "68 67"}, "146 66\n"},
      {{"shape", "--ansi", "--hex", "E1C7"}, "176\n"},
      {{"shape", "--hex", "--ansi", "e1c7"}, "176\n"},
      {{"shape", ""}, "\n"},
  };
  for (const auto& c : cases) {
    const ZuqRun r = zuq(c.args);
    EXPECT_EQ(r.status, 0) << c.args.back();
    EXPECT_EQ(r.out, c.out) << c.args.back();
  }
  // In turn: a character that is no hex digit, an odd number of digits, an unknown option, and two
  // texts where one is taken.
  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"shape", "--hex", "6g"},
                                                {"shape", "--hex", "686"},
                                                {"shape", "--bold", "h"},
                                                {"shape", "h", "g"}})
    EXPECT_EQ(zuq(wrong).status, 2) << wrong[1];
}

TEST_F(ZuqTest, RenderDrawsTheShapedCaptionIntoAPng) {
  const std::string out = work / "caption.png";
  ASSERT_EQ(zuq({"render", "--font", "a01", "--size", "20", "--ansi", "السَّلامُ", out}).status, 0);
  // These eight bytes are the PNG signature; the drawing itself is not compared.
  EXPECT_EQ(work.read("caption.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

  // --font takes a short name or a path. A font that cannot be had or a folder that does not exist
  // is a failure, 1, while a size that is no number is a wrong word, 2.
  EXPECT_EQ(zuq({"render", "--font", "a06", "--size", "20", "hg", out}).status, 1);
  EXPECT_EQ(zuq({"render", "--font", "a01", "--size", "big", "hg", out}).status, 2);
  EXPECT_EQ(zuq({"render", "--font", "a01", "--size", "20", "hg", work / "no/such/folder/x.png"}).status, 1);
  work.write("not_a_font.ttf", "hello");
  EXPECT_EQ(zuq({"render", "--font", work / "not_a_font.ttf", "--size", "20", "hg", out}).status, 1);
}

}  // namespace
}  // namespace quenlory::testing
