// The Windows-like profile calls and ReadIni / WriteIni over an in-memory file
// system.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ini.h"
#include "common/private_profile.h"
#include "tests/support/memory_file_system.h"

namespace {

using namespace quenlory::common;
using namespace std::string_literals;
using quenlory::testing::MemoryFileSystem;

// The in-memory file system compares paths byte for byte, so seeding, calls and checks all go
// through this one spelling.
const std::string kFile = "C:\\Quenlory\\Data\\ZuQ.ini";
const std::string kSettings = "[ZuQSetting]\r\nLevel=2\r\nURLPath=Z:\\media\\cd\r\n";

// Each test gets its own empty file system. Table tests whose rows set failure switches or need a
// missing file build a new one per row instead.
class IniTest : public ::testing::Test {
 protected:
  MemoryFileSystem fs;
};

TEST_F(IniTest, GetPrivateProfileStringFillsTheBuffer) {
  struct Case {
    std::string name;
    std::optional<std::string> file;
    std::string section, key, defaultValue;
    // The size includes the closing NUL: size 5 leaves room for the four characters "Z:\m", and
    // the 11 characters of "Z:\media\cd" need size 12.
    std::size_t bufferSize;
    std::string expectedText;  // before the NUL padding
    std::size_t expectedCount;
  };
  const std::vector<Case> cases = {
      {"value", kSettings, "zuqsetting", "level", "d", 8, "2", 1},
      {"cut to size - 1", kSettings, "ZuQSetting", "URLPath", "", 5, "Z:\\m", 4},
      {"exactly fits", kSettings, "ZuQSetting", "URLPath", "", 12, "Z:\\media\\cd", 11},
      {"missing file", std::nullopt, "ZuQSetting", "Level", "def", 8, "def", 3},
      {"missing section", kSettings, "Other", "Level", "def", 8, "def", 3},
      {"missing key", kSettings, "ZuQSetting", "Lang", "def", 8, "def", 3},
      {"default cut too", std::nullopt, "S", "K", "default", 4, "def", 3},
      {"empty value is no default", "[S]\r\nK=\r\n", "S", "K", "def", 8, "", 0},
      {"NUL kept", "[S]\r\nK=x\0y\r\n"s, "S", "K", "", 8, "x\0y"s, 3},
      {"buffer of one", kSettings, "ZuQSetting", "Level", "", 1, "", 0},
      {"no buffer", kSettings, "ZuQSetting", "Level", "", 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    if (c.file) files.put(kFile, *c.file);
    // Old text longer than some of the results shows that the call replaces the whole buffer and
    // sets its length, even to zero when the size is 0.
    std::string buffer = "old contents";
    EXPECT_EQ(GetPrivateProfileString(files, c.section, c.key, c.defaultValue, buffer, c.bufferSize, kFile),
              c.expectedCount);
    std::string expected = c.expectedText;
    // The buffer is expected to be exactly bufferSize long, filled up with NULs. For "2" in a
    // buffer of 8 that is one character and seven NULs, while the returned count stays 1.
    expected.resize(c.bufferSize, '\0');
    EXPECT_EQ(buffer, expected);
  }
}

TEST_F(IniTest, UnreadableOrOversizedFilesCountAsMissing) {
  // The padding alone is as long as the limit, so the settings push the file over it. Level=2 is
  // still in the text, and getting the default "d" shows that nothing of an oversized file is
  // used.
  fs.put(kFile, kSettings + std::string(kMaxProfileBytes, ' '));
  std::string buffer;
  EXPECT_EQ(GetPrivateProfileString(fs, "ZuQSetting", "Level", "d", buffer, 4, kFile), 1u);
  EXPECT_EQ(buffer, "d\0\0\0"s);

  // A file of normal size goes back first, so that the failing read is the only reason left for
  // the empty result.
  fs.put(kFile, kSettings);
  fs.failReads = true;
  EXPECT_EQ(ReadIni(fs, kFile, "ZuQSetting", "Level"), "");
}

TEST_F(IniTest, ReadIni) {
  struct Case {
    std::string name, line, expected;
  };
  // The change of letter shows where the cut falls: 255 characters are the 200 a's and the first
  // 55 b's.
  const std::string long300 = std::string(200, 'a') + std::string(100, 'b');
  // In the row with the blank, the value is 254 a's, a blank and a b. Cutting to 255 drops the b
  // and leaves the blank at the end, and the expected 254 a's show that blanks are trimmed after
  // the cut.
  const std::vector<Case> cases = {
      {"plain", "Key=value", "value"},
      {"trailing blanks", "Key=value  \t", "value"},
      {"empty", "Key=", ""},
      {"300 characters arrive as 255", "Key=" + long300, long300.substr(0, 255)},
      {"blank where the cut falls", "Key=" + std::string(254, 'a') + " b", std::string(254, 'a')},
      {"NUL ends the value", "Key=x\0y"s, "x"},
      {"missing key", "Other=1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // put replaces the whole file, so no line of an earlier row is left in the shared file system.
    fs.put(kFile, "[ZuQSetting]\r\n" + c.line + "\r\n");
    EXPECT_EQ(ReadIni(fs, kFile, "ZuQSetting", "Key"), c.expected);
  }
  EXPECT_EQ(ReadIni(fs, "C:\\missing.ini", "ZuQSetting", "Key"), "");
}

// ReadIniWhole as ReadIni, but without the cut: a path of any length is read
// as it is; a file past the profile bound counts as missing for both.
TEST_F(IniTest, ReadIniWholeIsNotCut) {
  const std::string long300 = "Z:\\" + std::string(300, 'p');
  fs.put(kFile, "[ZuQSetting]\r\nKey=" + long300 + "  \t\r\nNul=x\0y\r\n"s);
  EXPECT_EQ(ReadIniWhole(fs, kFile, "ZuQSetting", "Key"), long300);
  EXPECT_EQ(ReadIni(fs, kFile, "ZuQSetting", "Key"), long300.substr(0, 255));
  EXPECT_EQ(ReadIniWhole(fs, kFile, "ZuQSetting", "Nul"), "x");
  EXPECT_EQ(ReadIniWhole(fs, kFile, "ZuQSetting", "Other"), "");
  EXPECT_EQ(ReadIniWhole(fs, "C:\\missing.ini", "ZuQSetting", "Key"), "");
  fs.put(kFile, "[ZuQSetting]\r\nKey=" + long300 + std::string(kMaxProfileBytes, ' '));
  EXPECT_EQ(ReadIniWhole(fs, kFile, "ZuQSetting", "Key"), "");
}

TEST_F(IniTest, StripTerminator) {
  EXPECT_EQ(StripTerminator("abc\0def"s), "abc");
  EXPECT_EQ(StripTerminator("abc"), "abc");
  EXPECT_EQ(StripTerminator("\0abc"s), "");
}

TEST_F(IniTest, WriteCreatesTheFileAndReadsBack) {
  EXPECT_TRUE(WritePrivateProfileString(fs, "ZuQSetting", "URLPath", "Z:\\media\\cd", kFile));
  EXPECT_EQ(fs.contents(kFile), "[ZuQSetting]\r\nURLPath=Z:\\media\\cd\r\n");
  WriteIni(fs, kFile, "ZuQSetting", "Lang", "3");
  // Section and key differ in case from those in the file, yet the old line is replaced where it
  // stands and keeps its spelling. That is why URLPath still comes before the later Lang.
  WriteIni(fs, kFile, "zuqsetting", "URLPATH", "http://example.org/course");
  EXPECT_EQ(ReadIni(fs, kFile, "ZuQSetting", "Lang"), "3");
  EXPECT_EQ(ReadIni(fs, kFile, "ZuQSetting", "URLPath"), "http://example.org/course");
  EXPECT_EQ(fs.contents(kFile), "[ZuQSetting]\r\nURLPath=http://example.org/course\r\nLang=3\r\n");
}

TEST_F(IniTest, WriteKeepsEveryOtherByte) {
  // Mixed line ends, blanks around an equals sign, a note and a last line without an end are all
  // things that rewriting the file from parsed values would lose.
  fs.put(kFile, "; settings\n[ZuQSetting]\r\nLevel = 2\nLang=1\r\n\r\n[Other]\r\nx=y");
  EXPECT_TRUE(WritePrivateProfileString(fs, "ZuQSetting", "Lang", "8", kFile));
  EXPECT_EQ(fs.contents(kFile), "; settings\n[ZuQSetting]\r\nLevel = 2\nLang=8\r\n\r\n[Other]\r\nx=y");
}

TEST_F(IniTest, FailedWritesLeaveTheFileAlone) {
  struct Case {
    std::string name;
    std::string existing;
    bool failReads, failReplace;
    std::string key;
  };
  const std::vector<Case> cases = {
      {"replace fails", kSettings, false, true, "Lang"},
      {"file unreadable", kSettings, true, false, "Lang"},
      {"file too large", kSettings + std::string(kMaxProfileBytes, ' '), false, false, "Lang"},
      {"file would grow too large", kSettings + std::string(kMaxProfileBytes - kSettings.size() - 4, ' '), false, false,
       "Lang"},
      {"unwritable key", kSettings, false, false, "La\r\nng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.put(kFile, c.existing);
    files.failReads = c.failReads;
    files.failReplace = c.failReplace;
    EXPECT_FALSE(WritePrivateProfileString(files, "ZuQSetting", c.key, "1", kFile));
    WriteIni(files, kFile, "ZuQSetting", c.key, "1");
    EXPECT_EQ(files.contents(kFile), c.existing);
  }
}

TEST_F(IniTest, WriteNeverTouchesAFolderOrWritesRejectedNames) {
  fs.addFolder(kFile);
  EXPECT_FALSE(WritePrivateProfileString(fs, "S", "K", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString(fs, "S", "K=", "v", "C:\\new.ini"));
  // The fake's replaceFile would accept a folder's path, so a count of zero is what shows that
  // both writes were refused before reaching it.
  EXPECT_EQ(fs.replaceCalls, 0);
  EXPECT_FALSE(fs.contents("C:\\new.ini"));
}

}  // namespace
