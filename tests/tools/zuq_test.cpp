// zuq as a course author runs it: its words, its output, its exit status.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

TEST_F(ZuqTest, SettingsOfTheDemoCoursePrintsEveryFieldInOrder) {
  const ZuqRun r = zuq({"settings", DEMO_CD});
  ASSERT_EQ(r.status, 0) << r.out;
  const auto lines = Lines(r.out);

  std::vector<std::string> expectedNames = {"AlwaysUpdate", "Nodownload", "SetResolution", "Level", "ShowLink",
                                            "RealMode", "MediaRoot", "MediaSeparator", "MediaIsUrl"};
  for (int i = 1; i <= 8; ++i) expectedNames.push_back("LangFiles" + std::to_string(i));
  for (const char* n : {"LangIndex", "LangFile", "LanguageFont", "FontSize", "FontSmallSize", "ProgName",
                        "LangCaption", "Meaning"})
    expectedNames.push_back(n);
  for (int i = 1; i <= 40; ++i) expectedNames.push_back("LessonTitles" + std::to_string(i));
  for (const char* n : {"LabelsApplied", "MediaRootLength", "MediaImagesFolder", "MediaSoundsFolder",
                        "MediaExpFolder", "MediaLangFolder", "CacheRoot", "CacheImagesFolder", "CacheSoundsFolder",
                        "CacheExpFolder", "CacheM1Folder", "CacheLangFolder", "PictureExt", "SoundExt", "ExpExt"})
    expectedNames.push_back(n);
  ASSERT_EQ(lines.size(), expectedNames.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), expectedNames[i]) << "line " << i + 1;

  for (const char* line : {"RealMode=true", "MediaRoot=C:\\Dovra\\", "MediaSeparator=\\", "MediaIsUrl=false",
                           "LangFiles1=Eng", "LangFiles8=Tur", "LangIndex=1", "LangFile=Eng", "FontSize=18",
                           "LessonTitles1=Greetings and Introductions", "LessonTitles40=", "LabelsApplied=true",
                           "ShowLink=false", "MediaRootLength=9", "MediaImagesFolder=C:\\Dovra\\\\Images",
                           "PictureExt=.jpg", "ExpExt="})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST_F(ZuqTest, SettingsOfAFolderWithoutSettingsShowsTheDefaults) {
  const ZuqRun r = zuq({"settings", work.path()});
  ASSERT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  for (const char* line : {"MediaRoot=c:\\Dovra", "RealMode=true", "Level=1", "ShowLink=false", "LangFile=",
                           "LabelsApplied=false", "FontSize=0"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  // A program lying outside drive C sees its folder on drive Z.
  const std::string cacheRoot = "CacheRoot=Z:" + [&] {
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

  EXPECT_EQ(zuq({"ini", "write", file, "zuqsetting", "LANG", "8"}).status, 0);
  EXPECT_EQ(zuq({"ini", "write", file, "Other", "Key", "value"}).status, 0);

  EXPECT_EQ(work.read("s.ini"), "; course settings\r\n[ZuQSetting]\r\nLang=8\r\nLevel=2\r\n[Other]\r\nKey=value\r\n");
  EXPECT_EQ(zuq({"ini", "read", file, "ZuQSetting", "lang"}).out, "8\n");
  EXPECT_EQ(zuq({"ini", "read", file, "ZuQSetting", "Missing"}).out, "\n");
  EXPECT_EQ(zuq({"ini", "read", work / "none.ini", "A", "B"}).out, "\n");
}

TEST_F(ZuqTest, RefusedWritesAndWrongWordsSayWhy) {
  work.write("s.ini", "[A]\r\nB=1\r\n");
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
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"shape", "--hex", "6g"}, {"shape", "--hex", "686"}, {"shape", "--bold", "h"},
        {"shape", "h", "g"}})
    EXPECT_EQ(zuq(wrong).status, 2) << wrong[1];
}

TEST_F(ZuqTest, RenderDrawsTheShapedCaptionIntoAPng) {
  const std::string out = work / "caption.png";
  ASSERT_EQ(zuq({"render", "--font", "a01", "--size", "20", "--ansi", "السَّلامُ", out}).status, 0);
  EXPECT_EQ(work.read("caption.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

  EXPECT_EQ(zuq({"render", "--font", "a06", "--size", "20", "hg", out}).status, 1);
  EXPECT_EQ(zuq({"render", "--font", "a01", "--size", "big", "hg", out}).status, 2);
  EXPECT_EQ(zuq({"render", "--font", "a01", "--size", "20", "hg", work / "no/such/folder/x.png"}).status, 1);
  work.write("not_a_font.ttf", "hello");
  EXPECT_EQ(zuq({"render", "--font", work / "not_a_font.ttf", "--size", "20", "hg", out}).status, 1);
}

}  // namespace
}  // namespace quenlory::testing
