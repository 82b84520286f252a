// A second start of the same installed course: the claim names the program
// folder on the host, and the running courseware raises what the learner
// has on the screen, the window over the others last.
#include <optional>
#include <string>
#include <vector>

#include "platform/api/single_instance.h"
#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/shell/second_start.h"

namespace quenlory::testing {
namespace {

class RecordingInstances final : public platform::SingleInstance {
 public:
  explicit RecordingInstances(bool held) : held_(held) {}
  bool claim(const std::string& hostFolder) override {
    claimed.push_back(hostFolder);
    return !held_;
  }
  std::vector<std::string> claimed;

 private:
  bool held_;
};

class SecondStartTest : public CourseTest {};

TEST_F(SecondStartTest, TheClaimNamesTheProgramFolderOnTheHost) {
  for (const bool held : {false, true}) {
    RecordingInstances instances(held);
    EXPECT_EQ(velmor::ClaimInstalledCourse(journal.platform, instances), !held);
    ASSERT_EQ(instances.claimed.size(), 1u);
    EXPECT_EQ(instances.claimed[0], files.hostPath(journal.platform.processes.programFolder()).value_or("?"));
  }
}

TEST_F(SecondStartTest, TheRunningCourseRaisesItsWindowsTheTopOneLast) {
  openFirstPage();
  velmor::BringCourseForward(program);
  EXPECT_EQ(fakes.toolkit.zOrder().back(), "Form1");

  toolbar("menu2");
  velmor::BringCourseForward(program);
  EXPECT_EQ(fakes.toolkit.zOrder().back(), "Form3") << "the index stays over the lesson window";
  EXPECT_FALSE(program.Form2.loaded()) << "a window never shown is not made";
}

}  // namespace
}  // namespace quenlory::testing
