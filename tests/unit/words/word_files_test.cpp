// The names and the formats of the files behind a word card.
#include "velmor/words/word_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

using namespace std::string_literals;

// page is the name of the page the link stands on. It matters because a "_q" page turns a plain
// name into a sentence.
struct NameCase {
  const char* fName;
  const char* page;
  const char* base;
  bool sentence;
};

// "ss_hello" becomes "s_hello" and then "hello", so the doubled prefix ends as the same sentence
// name as the single one. On a "_q" page "s_kitab" still gives "kitab": a name that already has
// the prefix does not get a second one.
TEST(WordNameOf, PrefixesAndQuestionPages) {
  const NameCase cases[] = {
      {"kitab", "l1_n2.s", "kitab", false},
      {"s_hello", "l1_n2.s", "hello", true},
      {"S_hello", "l1_n2.s", "hello", true},       // "s_" in any case
      {"ss_hello", "l1_n2.s", "hello", true},      // "ss_" loses its first letter, then "s_"
      {"SS_hello", "l1_n2.s", "SS_hello", false},  // "ss_" only in small letters
      {"Ss_hello", "l1_n2.s", "Ss_hello", false},
      {"kitab", "l1_q3.s", "kitab", true},  // every link of a "_q" page is a sentence
      {"kitab", "L1_Q3.S", "kitab", true},
      {"s_kitab", "l1_q3.s", "kitab", true},
      {"ss_kitab", "l1_q3.s", "ss_kitab", true},  // "s_" goes in front, so "ss_" stays
      {"", "l1_q3.s", "", true},
      {"", "page.htm", "", false},
      {"s_", "page.htm", "", true},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(std::string(c.fName) + " on " + c.page);
    const velmor::WordName name = velmor::WordNameOf(c.fName, c.page);
    EXPECT_EQ(name.base, c.base);
    EXPECT_EQ(name.sentence, c.sentence);
  }
}

// With five or more fields, field 4 is taken even if it is empty. A shorter line gives its last
// field with text, so "arabic;Translation;;" skips two empty ones. ";;;" has no text at all and
// gives nullopt, while an empty line gives an empty string.
TEST(SentenceTranslation, FieldFourOrWhatAShorterLineHolds) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"a;b;c;d;Translation;f", "Translation"},
      {"a;b;c;d;;f", ""},  // field 4 is there, empty
      {"Whole line", "Whole line"},
      {"", ""},
      {"arabic;Translation", "Translation"},
      {"arabic;Translation;;", "Translation"},
      {"a;b;c;Last", "Last"},
      {";;;", std::nullopt},
  };
  for (const auto& [line, text] : cases) EXPECT_EQ(velmor::SentenceTranslation(line), text) << line;
}

// A semicolon at the end opens one more, empty field, and an empty line is one empty field, so the
// result is never an empty vector here. FieldOf returns "" past the end, so callers need not check
// the length first.
TEST(SplitFields, EverySemicolonSplits) {
  EXPECT_EQ(velmor::SplitFields("a;;b;"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(velmor::SplitFields(""), std::vector<std::string>{""});
  EXPECT_EQ(velmor::FieldOf({"a"}, 5), "");
}

class ReadFirstLinesTest : public ::testing::Test {
 protected:
  // Each call overwrites the same file, which the file system sees as C:\f.
  std::vector<std::string> read(const std::string& bytes, std::size_t count = 2) {
    drive.write("f", bytes);
    return velmor::ReadFirstLines(files, "C:\\f", count);
  }
  // Must stay declared before files, which is built from its path: members are initialised in the
  // order of their declaration.
  TempFolder drive;
  platform::posix::PosixFileSystem files{platform::posix::DriveMap{drive.path()}};
};

// A line end closes a line and does not open another, so "one\r\n" is one line, and an empty
// second line needs its own line end.
TEST_F(ReadFirstLinesTest, LineEndsAndShortFiles) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"one\r\ntwo\r\nthree\r\n", {"one", "two"}},
      {"one\rtwo\r", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\n\r\n", {"one", ""}},
      {"one\r\n", {"one"}},
      {"", {}},
      {"a\0b\r\nc\0"s, {"a\0b"s, "c\0"s}},
  };
  for (const auto& [bytes, lines] : cases) EXPECT_EQ(read(bytes), lines);
}

TEST_F(ReadFirstLinesTest, MissingFilesAndFoldersHaveNoLines) {
  drive.makeFolder("folder");
  EXPECT_TRUE(velmor::ReadFirstLines(files, "C:\\folder", 2).empty());
  EXPECT_TRUE(velmor::ReadFirstLines(files, "C:\\missing", 2).empty());
}

TEST_F(ReadFirstLinesTest, OnlyTheStartOfALargeFileIsRead) {
  // The header and its line end take 7 bytes of the limit, which leaves kMaxWordFileBytes - 7 for
  // the second line. That line is returned cut off, without a line end.
  EXPECT_EQ(read("[ZuQ]\r\n" + std::string(velmor::kMaxWordFileBytes + (4u << 20), 'x')),
            (std::vector<std::string>{"[ZuQ]", std::string(velmor::kMaxWordFileBytes - 7, 'x')}));
}

}  // namespace
}  // namespace quenlory::testing
