// FileNameOf and NormalizeSlashes.
#include <gtest/gtest.h>

#include "velmor/content/media_names.h"

namespace quenlory::testing {
namespace {

// Checks two string helpers on tables of paths: taking the file name from a path, where a path
// without a separator gives an empty name, and merging doubled separators.
TEST(FileNameOf, IsTheTextAfterTheLastSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Dovra\\Images\\cat.jpg", "cat.jpg"},
      {"http://host/course/M1/l1p1.s", "l1p1.s"},
      {"cat.jpg", ""},                       // no separator
      {"C:\\Dovra\\Images\\", ""},           // ends in one
      {"http://host/a\\b.jpg", "a\\b.jpg"},  // a "/" wins over a later "\"
      {"", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(velmor::FileNameOf(path), name) << path;
}

// A pair is merged once and the result is not merged again, so three separators leave two. The
// pair at the start stays, as a network share's path needs it.
TEST(NormalizeSlashes, CollapsesDoubledSeparatorsButALeadingPair) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Quenlory\\\\Images\\cat.jpg", "C:\\Quenlory\\Images\\cat.jpg"},
      {"\\\\server\\share\\\\x", "\\\\server\\share\\x"},
      {"//host//a", "//host/a"},
      {"c:\\a\\\\\\b", "c:\\a\\\\b"},  // three become two
      {"a///b", "a//b"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& [path, normal] : cases) EXPECT_EQ(velmor::NormalizeSlashes(path), normal) << path;
}

}  // namespace
}  // namespace quenlory::testing
