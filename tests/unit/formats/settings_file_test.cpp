// The settings file: hand-written bytes read as the courseware reads them,
// write -> read, the demo's built file read -> write, and the faults the
// build and the check name.
#include "velmor/formats/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/private_profile.h"
#include "tests/unit/formats/demo_cd.h"

namespace quenlory::formats {
namespace {

// A record without faults, as the last test confirms, so that a fault found after one change comes
// from that change. Language slots 1 and 8, the first and the last, are filled; the case "Lang of
// an empty slot" needs slot 2 to stay empty.
SettingsFile Demo() {
  SettingsFile s;
  s.alwaysUpdate = "false";
  s.nodownload = "false";
  s.setResolution = "true";
  s.level = "1";
  s.showLink = "false";
  s.realMode = "true";
  s.urlPath = "C:\\Dovra\\";
  s.lang = "1";
  s.langFiles[1] = "Eng";
  s.langNames[1] = "English";
  s.langFiles[8] = "Tur";
  s.langNames[8] = "Turkce";
  s.pagePassPhrase = "Kx7Vq2M";
  s.defaultPassPhrase = "default";
  s.keyFiller = "~";
  s.packShift = "77";
  return s;
}

TEST(SettingsFileTest, ReadsHandWrittenBytesAsTheCoursewareDoes) {
  // Longer than the 255 characters at which ordinary values are cut. The same text goes into
  // SetResolution, which is cut, and URLPath, which is not.
  const std::string long300(300, 'x');
  const struct {
    const char* name;
    std::string bytes;
    // A pointer to member, so that each row names the one field it looks at.
    std::string SettingsFile::*field;
    std::string value;
  } cases[] = {
      {"a key in any letter case", "[zuqsetting]\r\nrealmode=TRUE\r\n", &SettingsFile::realMode, "TRUE"},
      {"trailing blanks dropped", "[ZuQSetting]\r\nLevel=2.5  \r\n", &SettingsFile::level, "2.5"},
      {"a value cut to 255", "[ZuQSetting]\r\nSetResolution=" + long300 + "\r\n", &SettingsFile::setResolution,
       long300.substr(0, 255)},
      {"URLPath read whole", "[ZuQSetting]\r\nURLPath=" + long300 + "\r\n", &SettingsFile::urlPath, long300},
      {"the first key wins", "[ZuQSetting]\r\nLang=1\r\nLang=8\r\n", &SettingsFile::lang, "1"},
      {"a missing key is empty", "[ZuQSetting]\r\nLevel=1\r\n", &SettingsFile::lang, ""},
      {"the content section", "[ZuQContent]\r\nPackShift=77\r\n", &SettingsFile::packShift, "77"},
      {"a key of the other section is not read", "[ZuQContent]\r\nLevel=3\r\n", &SettingsFile::level, ""},
  };
  for (const auto& c : cases) {
    const Parsed<SettingsFile> read = ReadSettingsFile(c.bytes);
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ((*read).*c.field, c.value) << c.name;
  }
  // The digit in the key is the index: Lang8 fills langFiles[8] and LangName8 fills langNames[8].
  // Lang without a digit is a separate field, the number of the chosen language.
  const Parsed<SettingsFile> slots = ReadSettingsFile("[ZuQSetting]\r\nLang8=Tur\r\nLangName8=Turkce\r\n");
  EXPECT_EQ(slots->langFiles[8], "Tur");
  EXPECT_EQ(slots->langNames[8], "Turkce");
}

TEST(SettingsFileTest, AFileLargerThanAProfileIsAFault) {
  // One byte past the bound and nothing but blanks, so only the size can be the reason for the
  // refusal.
  const Parsed<SettingsFile> read = ReadSettingsFile(std::string(common::kMaxProfileBytes + 1, ' '), "Data/ZuQ.ini");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.fault().file, "Data/ZuQ.ini");
}

TEST(SettingsFileTest, WriteThenReadGivesTheRecord) {
  // Nothing of the ZuQContent section is set, and language 3 has a file but no name. The fields
  // left empty must read back as empty and not as some default.
  SettingsFile noContent;
  noContent.lang = "3";
  noContent.langFiles[3] = "Fra";
  for (const SettingsFile& s : {Demo(), SettingsFile{}, noContent}) {
    const Parsed<SettingsFile> read = ReadSettingsFile(WriteSettingsFile(s));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, s);
  }
  // The 52 characters are the section line (14), AlwaysUpdate (20) and Nodownload (18), each with
  // its CR LF. This fixes the section and the key order at the start, which a round trip alone
  // would not.
  EXPECT_EQ(WriteSettingsFile(Demo()).substr(0, 52), "[ZuQSetting]\r\nAlwaysUpdate=false\r\nNodownload=false\r\n");
}

TEST(SettingsFileTest, TheDemoCoursesFileReadsAndWritesBackToItsBytes) {
  const std::string bytes = testing::FileBytes(testing::DemoCd() / "Data/ZuQ.ini");
  // FileBytes gives an empty string for a file it cannot open, so a missing settings file stops
  // the test here.
  ASSERT_FALSE(bytes.empty());
  const Parsed<SettingsFile> read = ReadSettingsFile(bytes);
  ASSERT_TRUE(read);
  // The whole file must be reproduced, so a key the record does not hold, or another key order,
  // would fail here.
  EXPECT_EQ(WriteSettingsFile(*read), bytes);
  EXPECT_TRUE(SettingsFileFaults(*read).empty()) << Describe(SettingsFileFaults(*read).front());
}

TEST(SettingsFileTest, FaultsNameWhatTheCoursewareRefusesOrCuts) {
  using Change = void (*)(SettingsFile&);
  const struct {
    const char* name;
    Change change;
    const char* fault;
  } cases[] = {
      {"a flag that is no boolean", [](SettingsFile& s) { s.setResolution = "yes"; },
       "Data/ZuQ.ini: ZuQSetting SetResolution: not true or false"},
      {"Lang past the slots", [](SettingsFile& s) { s.lang = "11"; },
       "Data/ZuQ.ini: ZuQSetting Lang: not a language number from 1 to 8"},
      {"Lang of an empty slot", [](SettingsFile& s) { s.lang = "2"; },
       "Data/ZuQ.ini: ZuQSetting Lang: language 2 has no Lang2"},
      {"no language", [](SettingsFile& s) { s.langFiles = {}; },
       "Data/ZuQ.ini: ZuQSetting Lang1 to Lang8: no language"},
      {"no pass phrase", [](SettingsFile& s) { s.pagePassPhrase = s.defaultPassPhrase = ""; },
       "Data/ZuQ.ini: ZuQContent PagePassPhrase: no pass phrase for the pages"},
      {"a shift past a byte", [](SettingsFile& s) { s.packShift = "256"; },
       "Data/ZuQ.ini: ZuQContent PackShift: not a whole number from 0 to 255"},
      {"a name past 255 characters", [](SettingsFile& s) { s.langNames[8] = std::string(256, 'n'); },
       "Data/ZuQ.ini: ZuQSetting LangName8: longer than 255 characters (the courseware reads the first 255)"},
      {"a line break", [](SettingsFile& s) { s.pagePassPhrase = "a\r\nLevel=9"; },
       "Data/ZuQ.ini: ZuQContent PagePassPhrase: holds a line break or NUL (the courseware reads the value up to it)"},
      {"blanks at an end", [](SettingsFile& s) { s.keyFiller = " "; },
       "Data/ZuQ.ini: ZuQContent KeyFiller: blanks at its start or end (the courseware drops them)"},
      {"quotes", [](SettingsFile& s) { s.urlPath = "\"D:\\\""; },
       "Data/ZuQ.ini: ZuQSetting URLPath: in double quotes (the courseware drops them)"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that one case's change does not carry over into the next.
    SettingsFile s = Demo();
    c.change(s);
    std::vector<std::string> faults;
    // No file name is passed; the "Data/ZuQ.ini" in the expected texts is the default of
    // SettingsFileFaults.
    for (const FormatFault& f : SettingsFileFaults(s)) faults.push_back(Describe(f));
    // The fault only has to be among those found, since one change can upset more than one rule:
    // emptying all the slots also takes away the language that Lang names.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.name;
  }
  EXPECT_TRUE(SettingsFileFaults(Demo()).empty());
  SettingsFile longPath = Demo();
  // With 303 characters this is past the 255 that make LangName8 a fault above, yet it must raise
  // none.
  longPath.urlPath = "C:\\" + std::string(300, 'p');
  EXPECT_TRUE(SettingsFileFaults(longPath).empty()) << "URLPath is read whole";
}

}  // namespace
}  // namespace quenlory::formats
