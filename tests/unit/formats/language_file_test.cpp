// The language files: hand-written bytes, write -> read, the demo's built
// files read -> write, and the faults the build and the check name.
#include "velmor/formats/language_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/formats/demo_cd.h"

namespace quenlory::formats {
namespace {

// A filled record for the tests to alter. `lessonTitles` is indexed by lesson number, so Lesson1
// is at 1. The notice and the titles past 2 stay empty, so empty values have to survive the round
// trip too.
LanguageFile English() {
  LanguageFile l;
  l.font = "Times New Roman";
  l.fontSize = "18";
  l.fontSmallSize = "12";
  l.progName = "Tavenmoor 4";
  l.lang = "English Edition";
  l.meaning = "Meaning";
  l.lessonTitles[1] = "Greetings";
  l.lessonTitles[2] = "The Family";
  return l;
}

// Three rules sit in these bytes: the blanks after "Meaning" are dropped, the missing Lesson2
// reads as empty, and Lesson41, which lies past the last title, is passed over without failing the
// read.
TEST(LanguageFileTest, ReadsHandWrittenBytes) {
  const Parsed<LanguageFile> read = ReadLanguageFile(
      "[ZuQSettings]\r\nFont=Arial\r\nFontSize=18\r\nFontSmallSize=12\r\n[MainString]\r\n"
      "ProgName=Tavenmoor\r\nLang=English\r\nMeaning=Meaning  \r\nLesson1=One\r\nLesson40=Forty\r\n"
      "Lesson41=past the titles\r\nDamagedPage=Damaged\r\n",
      "Data/Eng.inf");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->font, "Arial");
  EXPECT_EQ(read->fontSmallSize, "12");
  EXPECT_EQ(read->meaning, "Meaning");
  EXPECT_EQ(read->lessonTitles[1], "One");
  EXPECT_EQ(read->lessonTitles[2], "");
  EXPECT_EQ(read->lessonTitles[40], "Forty");
  EXPECT_EQ(read->damagedPage, "Damaged");
  const Parsed<LanguageFile> other = ReadLanguageFile("[MainString]\r\nFont=Arial\r\n", "Data/Eng.inf");
  EXPECT_EQ(other->font, "") << "Font is a key of ZuQSettings";
}

TEST(LanguageFileTest, WriteThenReadGivesTheRecord) {
  // Title 2 is emptied while 40 is set, so a reader or writer that stopped at the first missing
  // title would lose Lesson40.
  LanguageFile gaps = English();
  gaps.lessonTitles[2].clear();
  gaps.lessonTitles[40] = "Forty";
  gaps.damagedPage = "Damaged";
  for (const LanguageFile& l : {English(), gaps, LanguageFile{}}) {
    const Parsed<LanguageFile> read = ReadLanguageFile(WriteLanguageFile(l), "Data/Eng.inf");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, l);
  }
}

TEST(LanguageFileTest, TheDemoCoursesFilesReadAndWriteBackToTheirBytes) {
  const std::vector<std::string> files = testing::DemoFileNames("Data", ".inf");
  // The count is fixed so that a missing language file fails here instead of only shortening the
  // loop.
  ASSERT_EQ(files.size(), 2u) << "Eng.inf and Tur.inf";
  for (const std::string& file : files) {
    const std::string bytes = testing::FileBytes(testing::DemoCd() / file);
    const Parsed<LanguageFile> read = ReadLanguageFile(bytes, file);
    ASSERT_TRUE(read) << file;
    // Comparing bytes is stricter than comparing records: key order, line ends and anything the
    // record does not hold would show up here.
    EXPECT_EQ(WriteLanguageFile(*read), bytes) << file;
    EXPECT_TRUE(LanguageFileFaults(*read, file).empty()) << file;
  }
}

TEST(LanguageFileTest, FaultsNameWhatTheCoursewareStopsAtOrCuts) {
  using Change = void (*)(LanguageFile&);
  const struct {
    const char* name;
    Change change;
    const char* fault;
  } cases[] = {
      {"a font size that is no number", [](LanguageFile& l) { l.fontSize = "large"; },
       "Data/Eng.inf: ZuQSettings FontSize: not a whole number (the settings load stops there)"},
      {"a title past 255 characters", [](LanguageFile& l) { l.lessonTitles[2] = std::string(256, 't'); },
       "Data/Eng.inf: MainString Lesson2: longer than 255 characters (the courseware reads the first 255)"},
      {"a line break in the notice", [](LanguageFile& l) { l.damagedPage = "a\nb"; },
       "Data/Eng.inf: MainString DamagedPage: holds a line break or NUL (the courseware reads the value up to it)"},
  };
  // Each case starts from a fresh English() and changes one field, so changes never add up. The
  // title of 256 characters is one past the limit of 255.
  for (const auto& c : cases) {
    LanguageFile l = English();
    c.change(l);
    std::vector<std::string> faults;
    for (const FormatFault& f : LanguageFileFaults(l, "Data/Eng.inf")) faults.push_back(Describe(f));
    // The expected text may stand anywhere in the list; other faults beside it do not fail the
    // case.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.name;
  }
  // The separator is a backslash unless the caller passes another.
  EXPECT_EQ(LanguageFilePath("Tur"), "Data\\Tur.inf");
  EXPECT_EQ(LanguageFilePath("Tur", '/'), "Data/Tur.inf");
}

}  // namespace
}  // namespace quenlory::formats
