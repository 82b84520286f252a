// The link names of a page: lesson links and the lesson bound, exercise
// links, word pairs.
#include "velmor/formats/link_names.h"

#include <gtest/gtest.h>

namespace quenlory::formats {
namespace {

// A lesson link needs "le" in any letter case and at least one more character, even one that is no
// digit. The number is read apart from that test: "ls3" gives 3 though it is no lesson link, and
// "le24.6" rounds to 25, past the 24 lessons made.
TEST(LinkNamesTest, LessonLinksAndTheLessonsMade) {
  const struct {
    const char* name;
    bool lessonLink;
    std::optional<std::int32_t> number;
    bool made;
  } cases[] = {
      {"le1", true, 1, true},
      {"LE24", true, 24, true},
      {"le25", true, 25, false},
      {"le24.6", true, 25, false},
      {"le0", true, 0, false},
      {"lex", true, std::nullopt, false},
      {"le", false, std::nullopt, false},
      {"ls3", false, 3, true},
      {"", false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLessonLinkName(c.name), c.lessonLink) << c.name;
    EXPECT_EQ(LessonLinkNumber(c.name), c.number) << c.name;
    // The number is tested first, so an empty optional is not dereferenced.
    EXPECT_EQ(c.number && IsLessonMade(*c.number), c.made) << c.name;
  }
  EXPECT_EQ(LessonLinkName(kLessonsMade), "le24");
}

TEST(LinkNamesTest, ExerciseLinksAndWordPairs) {
  using Pair = std::pair<std::string, std::string>;
  for (const char* name : {"_m_1", "_J_x", "_c_a"}) EXPECT_TRUE(IsExerciseLinkName(name)) << name;
  for (const char* name : {"_m_", "_x_1", "m_1", "kitab"}) EXPECT_FALSE(IsExerciseLinkName(name)) << name;
  // Spaces around each half are dropped but a tab stays. Without a ';' there is no pair, while ";"
  // alone is a pair of empty names.
  EXPECT_EQ(WordPairNames(" kitab ; qalam\t "), Pair("kitab", "qalam\t"));
  EXPECT_EQ(WordPairNames(";"), Pair("", ""));
  EXPECT_FALSE(WordPairNames("kitab"));
}

}  // namespace
}  // namespace quenlory::formats
