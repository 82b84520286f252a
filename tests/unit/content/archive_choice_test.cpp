// Which pack archive a media path is looked for in.
#include <gtest/gtest.h>

#include "velmor/content/archive_choice.h"

namespace quenlory::testing {
namespace {

TEST(PackArchiveFor, FollowsTheChoiceTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Quenlory\\M1\\l1p1.s", "M"},
      {"C:\\Quenlory\\m1\\images\\x.jpg", "M"},  // the first rule that holds
      {"C:\\Quenlory\\Images\\cat.jpg", "I"},
      {"C:\\Quenlory\\EXP\\cat", "E"},
      {"C:\\Quenlory\\Sounds\\du1_1_a.wav", "S1"},
      {"C:\\Quenlory\\Sounds\\DU1_2_b.wav", "S1"},
      {"C:\\Quenlory\\Sounds\\du1_4_.wav", "S1"},
      {"C:\\Quenlory\\Sounds\\du1_5_x.wav", "S2"},
      {"C:\\Quenlory\\Sounds\\du1_8_x.wav", "S2"},
      {"C:\\Quenlory\\Sounds\\du1_9_x.wav", "S3"},
      {"C:\\Quenlory\\Sounds\\du1_10.wav", "S3"},
      {"C:\\Quenlory\\Sounds\\du1_12x.wav", "S3"},
      {"C:\\Quenlory\\Sounds\\du1_13.wav", "S4"},
      {"C:\\Quenlory\\Sounds\\du1_14.wav", "S4"},
      {"C:\\Quenlory\\Sounds\\du1_15.wav", "S5"},
      {"C:\\Quenlory\\Sounds\\du1_19.wav", "S5"},
      {"C:\\Quenlory\\Sounds\\du1_20.wav", "S6"},
      {"C:\\Quenlory\\Sounds\\du1_23.wav", "S6"},
      {"C:\\Quenlory\\Sounds\\du1_24.wav", "Sw"},  // first letter d
      {"C:\\Quenlory\\Sounds\\du1_1", "Sw"},       // shorter than six characters
      {"C:\\Quenlory\\Sounds\\apple.wav", "Sw"},
      {"C:\\Quenlory\\Sounds\\man.wav", "Sw"},
      {"C:\\Quenlory\\Sounds\\Nose.wav", "Sw"},
      {"C:\\Quenlory\\Sounds\\owl.wav", "Sw2"},
      {"C:\\Quenlory\\Sounds\\zebra.wav", "Sw2"},
      {"C:\\Quenlory\\Sounds\\1.wav", "Sw2"},
      {"C:\\Quenlory\\Sounds\\", "Sw2"},
      {"C:\\Quenlory\\Eng\\t1.txt", ""},
      {"C:\\Quenlory\\Images.jpg", ""},
  };
  for (const auto& [path, archive] : cases) EXPECT_EQ(velmor::PackArchiveFor(path), archive) << path;
}

// The edition's translation folder has an archive of its own; other
// editions' folders, and the media folders, keep theirs.
TEST(PackArchiveFor, ATranslationFolderHasItsOwnArchive) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Quenlory\\Tur\\marhaban", "LTur"}, {"C:\\Quenlory\\TUR\\ab", "LTur"}, {"C:\\Quenlory\\Eng\\ab", ""},
      {"C:\\Quenlory\\Turkish\\ab", ""},       {"C:\\Quenlory\\Exp\\ab", "E"},    {"C:\\Quenlory\\Images\\ab.jpg", "I"},
  };
  for (const auto& [path, archive] : cases) EXPECT_EQ(velmor::PackArchiveFor(path, "Tur"), archive) << path;
}

}  // namespace
}  // namespace quenlory::testing
