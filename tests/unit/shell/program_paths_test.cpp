// The program folder and the temporary page files, from wherever the
// program lies.
#include <vector>

#include "tests/unit/velmor_support/velmor_fixture.h"

namespace quenlory::testing {
namespace {

struct PathCase {
  std::string programFolder;
  std::string appFolder;
  std::string tempPage;
  std::string tempPage2;
};

class ProgramPathsTest : public VelmorTest {};

TEST_F(ProgramPathsTest, AppFolderEndsInOneBackslash) {
  const std::vector<PathCase> cases = {
      {"C:\\Quenlory", "C:\\Quenlory\\", "C:\\Quenlory\\m1\\oop.htm", "C:\\Quenlory\\m1\\oop2.htm"},
      // At a drive root the folder already ends in a backslash: still one.
      {"Z:\\", "Z:\\", "Z:\\m1\\oop.htm", "Z:\\m1\\oop2.htm"},
      {"Z:\\media\\cd", "Z:\\media\\cd\\", "Z:\\media\\cd\\m1\\oop.htm", "Z:\\media\\cd\\m1\\oop2.htm"},
  };
  for (const auto& c : cases) {
    fakes.processes.setProgramFolder(c.programFolder);
    velmor::InitPaths(program);
    velmor::InitTempPagePaths(program);
    EXPECT_EQ(program.state.AppFolder, c.appFolder) << c.programFolder;
    EXPECT_EQ(program.state.TempPage, c.tempPage) << c.programFolder;
    EXPECT_EQ(program.state.TempPage2, c.tempPage2) << c.programFolder;
  }
}

}  // namespace
}  // namespace quenlory::testing
