/*
 * Checks the helpers that join and end Windows folder names as plain text. The joining cases pair
 * folders with and without a final backslash with paths with and without a leading one, and expect
 * the same result each time.
 */
#include "common/folder_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace quenlory::common;

TEST(FolderText, JoinPutsOneBackslashBetweenFolderAndPath) {
  struct Case {
    std::string folder, relative, expected;
  };
  // Only the seam is adjusted. With an empty path there is nothing to join, so the folder comes
  // back as it was, its backslash included.
  const std::vector<Case> cases = {
      {"C:\\Quenlory\\", "\\Data\\but.swf", "C:\\Quenlory\\Data\\but.swf"},  // both ends have one
      {"C:\\Quenlory\\", "Data\\but.swf", "C:\\Quenlory\\Data\\but.swf"},
      {"C:\\Quenlory", "\\Data\\but.swf", "C:\\Quenlory\\Data\\but.swf"},
      {"C:\\Quenlory", "Data\\but.swf", "C:\\Quenlory\\Data\\but.swf"},
      {"Z:\\", "\\m1\\oop.htm", "Z:\\m1\\oop.htm"},  // a drive root
      {"C:\\Quenlory\\", "", "C:\\Quenlory\\"},
      {"C:\\Quenlory\\", "Data\\L1\\", "C:\\Quenlory\\Data\\L1\\"},  // the path's own end stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " + " + c.relative);
    EXPECT_EQ(JoinFolder(c.folder, c.relative), c.expected);
  }
}

// Each function gets a name with the backslash and one without, so applying it to a name already
// in the wanted form must change nothing.
TEST(FolderText, TrailingBackslashAddedOrRemovedOnce) {
  EXPECT_EQ(WithTrailingBackslash("C:\\Quenlory"), "C:\\Quenlory\\");
  EXPECT_EQ(WithTrailingBackslash("Z:\\"), "Z:\\");
  EXPECT_EQ(WithoutTrailingBackslash("C:\\Quenlory\\"), "C:\\Quenlory");
  EXPECT_EQ(WithoutTrailingBackslash("C:\\Quenlory"), "C:\\Quenlory");
}

}  // namespace
