// Lesson manifests: how a manifest's lines become pages, write -> read, the
// demo's built manifests read -> write, and the faults of what the
// courseware skips or cuts.
#include "velmor/formats/lesson_manifest.h"

#include <gtest/gtest.h>

#include "tests/unit/formats/demo_cd.h"

namespace quenlory::formats {
namespace {

// Reduces a manifest to pairs of path and kind, in page order, so that the cases below can be
// written as plain values. It uses the result unchecked and so is only for text that parses; empty
// text does, as a manifest without pages.
std::vector<std::pair<std::string, int>> Pages(const std::string& text) {
  std::vector<std::pair<std::string, int>> out;
  const Parsed<LessonManifest> manifest = ReadLessonManifest(text);
  for (const ManifestPage& p : manifest->pages) out.emplace_back(p.path, p.kind);
  return out;
}

// The cases fit one rule: after the blanks at both ends are dropped, the last character is the
// kind, the one before it the separator, and the rest the path. So "my page.s 3" keeps its inner
// blank, and in "x1" the x is taken as the separator, which leaves an empty path.
TEST(ReadLessonManifest, NumbersTheNonEmptyLinesAndSplitsPathAndKind) {
  using P = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* name;
    std::string text;
    P pages;
  } cases[] = {
      {"blank lines between entries", "\\M1\\a.s 1\r\n\r\n  \t \r\n\\M1\\b.s 2\r\n",
       P{{"\\M1\\a.s", 1}, {"\\M1\\b.s", 2}}},
      {"blank or comma separator", "M1\\p.s 2\r\nM1\\p.s,2\r\n", P{{"M1\\p.s", 2}, {"M1\\p.s", 2}}},
      {"the writer's separator", "\\M1\\l1p1.s|1\r\n", P{{"\\M1\\l1p1.s", 1}}},
      {"leading and trailing blanks", "   \\M1\\a.s 2 \t\r\n", P{{"\\M1\\a.s", 2}}},
      {"a blank inside the path stays", "\\M1\\my page.s 3\r\n", P{{"\\M1\\my page.s", 3}}},
      {"a kind that is no digit is 0", "\\M1\\a.s x\r\n\\M1\\b.s -\r\n", P{{"\\M1\\a.s", 0}, {"\\M1\\b.s", 0}}},
      {"lines shorter than 2 are skipped", "7\r\n \r\n\\M1\\a.s 2\r\nz\r\n", P{{"\\M1\\a.s", 2}}},
      {"two characters: an empty path", "x1\r\n", P{{"", 1}}},
      {"bare line feeds and no final end", "a.s 1\nb.s 2", P{{"a.s", 1}, {"b.s", 2}}},
      {"empty", "", P{}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pages(c.text), c.pages) << c.name;
}

TEST(ReadLessonManifest, ReadsAtMost29Pages) {
  std::string text;
  for (int i = 1; i <= 31; ++i) text += "\\M1\\p" + std::to_string(i) + ".s 2\r\n";
  const Parsed<LessonManifest> manifest = ReadLessonManifest(text);
  ASSERT_EQ(manifest->pages.size(), kMaxLessonPages);
  EXPECT_EQ(manifest->pages.back().path, "\\M1\\p29.s");
  const std::vector<FormatFault> faults = LessonManifestFaults(text, "Data/L1/1.inf");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(Describe(faults[0]), "Data/L1/1.inf:30: page: past page 29 (the courseware reads no more)");
}

TEST(ReadLessonManifest, BytesLargerThanAManifestAreAFault) {
  // One byte past the bound is enough to be refused.
  EXPECT_FALSE(ReadLessonManifest(std::string(kMaxManifestBytes + 1, 'x'), "Data/L1/1.inf"));
}

TEST(LessonManifestTest, WriteThenReadGivesTheRecord) {
  LessonManifest m;
  // Exactly the largest number of pages, with kinds going round 0, 1, 2, so the bound itself must
  // raise no fault.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kMaxLessonPages); ++i)
    m.pages.push_back({"\\M1\\p" + std::to_string(i) + ".s", i % 3});
  for (const LessonManifest& one : {m, LessonManifest{}, LessonManifest{{{"\\M1\\my page.s", 0}}}}) {
    const std::string bytes = WriteLessonManifest(one);
    EXPECT_EQ(*ReadLessonManifest(bytes), one);
    EXPECT_TRUE(LessonManifestFaults(bytes, "m.inf").empty());
  }
  // The writer separates with '|' and ends each line with CR LF, the last one included.
  EXPECT_EQ(WriteLessonManifest({{{"\\M1\\a.s", 1}, {"\\M1\\b.s", 2}}}), "\\M1\\a.s|1\r\n\\M1\\b.s|2\r\n");
}

TEST(LessonManifestTest, TheDemoCoursesManifestsReadAndWriteBackToTheirBytes) {
  const std::vector<std::string> files = testing::DemoFileNames("Data/L1", ".inf");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    const std::string bytes = testing::FileBytes(testing::DemoCd() / file);
    const Parsed<LessonManifest> read = ReadLessonManifest(bytes, file);
    ASSERT_TRUE(read) << file;
    // An empty file would read as no pages and write back as equal bytes, so the byte comparison
    // alone would not notice it.
    EXPECT_FALSE(read->pages.empty()) << file;
    EXPECT_EQ(WriteLessonManifest(*read), bytes) << file;
    EXPECT_TRUE(LessonManifestFaults(bytes, file).empty()) << file;
  }
}

// The check works on the text, not on the record: a kind of 'x' reads as 0 but is still named
// here. Line numbers count blank lines too, so the entry after a leading blank line is at 2.
// Exactly one fault is expected, so the good first line of the first case must add none.
TEST(LessonManifestTest, FaultsNameTheLineTheCoursewareSkipsOrMisreads) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"\\M1\\a.s|1\r\n7\r\n", "m.inf:2: page: too short for a path, a separator and a kind (the courseware skips it)"},
      {"\\M1\\a.s|x\r\n", "m.inf:1: kind: 'x' is not a page kind from 0 to 2"},
      {"\r\n\\M1\\a.s|3\r\n", "m.inf:2: kind: '3' is not a page kind from 0 to 2"},
      {"|1\r\n", "m.inf:1: path: empty"},
  };
  for (const auto& c : cases) {
    const std::vector<FormatFault> faults = LessonManifestFaults(c.text, "m.inf");
    ASSERT_EQ(faults.size(), 1u) << c.text;
    EXPECT_EQ(Describe(faults[0]), c.fault);
  }
  // The first number goes into the folder and the second into the file name. The two differ in
  // both calls, so a swap would show.
  EXPECT_EQ(LessonManifestPath(1, 3), "Data\\L1\\3.inf");
  EXPECT_EQ(LessonManifestPath(2, 24, '/'), "Data/L2/24.inf");
}

}  // namespace
}  // namespace quenlory::formats
