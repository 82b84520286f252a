// The built courseware as a process on an installed copy: how a session
// ends. A logout's SIGTERM and Ctrl+C's SIGINT run the program's own exit,
// and its companion never outlives it, not even a courseware killed outright.
// A second start of the same course hands over to the running one and ends.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/companion_section.h"
#include "platform/posix/posix_user_settings.h"
#include "tests/gui/velmor/session_processes.h"
#include "tests/gui/velmor/shown_windows.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

// Watches real processes from outside, through their pids, /proc and the flag store. The fixture
// lays out an installed copy in a temporary folder, and startVelmor returns only once the
// courseware has written its owner flag and a companion runs. The tests then send signals and
// check the exit status, the flags and the number of companions. The store reads the same config
// folder that the processes get in their environment, so both sides see the same flags.
constexpr int kStartsWithinMs = 60000;
constexpr int kEndsWithinMs = 20000;

class SessionEndTest : public ::testing::Test {
 protected:
  SessionEndTest() : store(home / "config") { layOut("drive_c"); }
  // The course laid out as "Quenlory" in the folder `drive` of the home:
  // drive_c's is the installed "C:\Quenlory", drive_d's a course in a
  // folder of its own on drive Z.
  void layOut(const std::string& drive) {
    const std::string command = std::string(QUENLORY_LAY_OUT_INSTALLED) + " '" + QUENLORY_ZUQ + "' '" +
                                QUENLORY_DEMO_CD + "' '" + (home / drive) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
  ~SessionEndTest() override {
    for (const int pid : started)
      if (Running(pid)) {
        kill(pid, SIGKILL);
        WaitForExit(pid, kEndsWithinMs);
      }
    KillProcessesRunning(vesk());
  }

  std::string program(const std::string& name, const std::string& drive = "drive_c") const {
    return home / (drive + "/Quenlory/" + name);
  }
  std::string vesk() const { return program("Vesk.exe"); }
  std::size_t companions() const { return ProcessesRunning(vesk()).size(); }
  std::optional<std::string> flag(const char* key, const std::string& section = "Verb") {
    return store.getSetting("zuq\\Orlendis", section, key);
  }
  // The flags' section of the course laid out in `drive`, as its programs
  // name their folder: drive Z is the host's root.
  std::string sectionOf(const std::string& drive) const {
    std::string folder = "Z:" + program("", drive);
    for (char& c : folder)
      if (c == '/') c = '\\';
    return common::CompanionSection(folder);
  }

  // Starts the Velmor.exe laid out in `drive`, as the learner does; drive C
  // is the user's one, drive_c.
  int launchVelmor(const std::string& drive = "drive_c") {
    const int pid = StartProgram(program("Velmor.exe", drive), {{"DISPLAY", screen.display()},
                                                                {"QT_QPA_PLATFORM", "xcb"},
                                                                {"QUENLORY_DRIVE_C", home / "drive_c"},
                                                                {"HOME", home.path()},
                                                                {"XDG_CONFIG_HOME", home / "config"},
                                                                {"XDG_DATA_HOME", home / "share"}});
    EXPECT_GT(pid, 0);
    started.push_back(pid);
    return pid;
  }
  // Starts it and waits until its startup has started the companion with
  // this start's owner written.
  int startVelmor() {
    const std::optional<std::string> before = flag("Owner");
    const int pid = launchVelmor();
    EXPECT_TRUE(WaitUntil([&] { return flag("Owner") != before && companions() >= 1; }, kStartsWithinMs))
        << "no companion started";
    return pid;
  }

  // Must stay ahead of the store, which is built from its path.
  TempFolder home;
  PrivateXServer screen;
  platform::posix::PosixUserSettingsStore store;
  std::vector<int> started;
};

class EndSignal : public SessionEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndSignal, RunsTheNormalExitAndLeavesNothingRunning) {
  ASSERT_FALSE(screen.display().empty());
  const int velmor = startVelmor();
  // The title screen up, with its browsers' helper processes.
  EXPECT_TRUE(WaitUntil([&] { return ShowsAWindow(screen.display(), velmor); }, kStartsWithinMs)) << "no title screen";
  const std::vector<int> helpers = SettledDescendants(velmor);
  ASSERT_EQ(flag("Nothing"), "False");

  ASSERT_EQ(kill(velmor, GetParam()), 0);

  EXPECT_EQ(WaitForExit(velmor, kEndsWithinMs), std::optional<int>(0)) << "the exit did not end the program";
  EXPECT_EQ(flag("Nothing"), "True");
  EXPECT_EQ(flag("Visible"), "False");
  EXPECT_TRUE(WaitUntil([&] { return companions() == 0; }, kEndsWithinMs)) << "Vesk is still running";
  for (const int helper : helpers)
    EXPECT_TRUE(WaitUntil([&] { return !Running(helper); }, kEndsWithinMs)) << "helper " << helper << " is left";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           return signal.param == SIGTERM ? std::string("SIGTERM") : std::string("SIGINT");
                         });

TEST_F(SessionEndTest, AKilledCoursewareTakesItsCompanionWithIt) {
  ASSERT_FALSE(screen.display().empty());
  const int velmor = startVelmor();
  ASSERT_EQ(kill(velmor, SIGKILL), 0);
  WaitForExit(velmor, kEndsWithinMs);
  EXPECT_EQ(flag("Nothing"), "False") << "no exit ran";
  EXPECT_TRUE(WaitUntil([&] { return companions() == 0; }, kEndsWithinMs)) << "Vesk outlived its courseware";
  // What the killed run held on to keeps no later start out.
  const int again = startVelmor();
  kill(again, SIGTERM);
  EXPECT_EQ(WaitForExit(again, kEndsWithinMs), std::optional<int>(0));
}

// A second start of the same installed course hands over to the running
// one and ends at once: no second title screen, and the first keeps its
// companion for the rest of its run.
TEST_F(SessionEndTest, ASecondStartOfTheSameCourseEndsAndTheFirstKeepsItsCompanion) {
  ASSERT_FALSE(screen.display().empty());
  const int first = startVelmor();
  const std::optional<std::string> owner = flag("Owner");
  const std::vector<int> companion = ProcessesRunning(vesk());
  ASSERT_EQ(companion.size(), 1u);

  const int second = launchVelmor();
  EXPECT_EQ(WaitForExit(second, kEndsWithinMs), std::optional<int>(0)) << "a second title screen runs";
  EXPECT_EQ(flag("Owner"), owner);
  EXPECT_EQ(flag("Nothing"), "False");
  std::this_thread::sleep_for(std::chrono::seconds(2));  // the first's companion must not end in this while
  EXPECT_EQ(ProcessesRunning(vesk()), companion) << "the first's companion ended";
  EXPECT_TRUE(Running(first));

  kill(first, SIGTERM);
  EXPECT_EQ(WaitForExit(first, kEndsWithinMs), std::optional<int>(0));
  EXPECT_TRUE(WaitUntil([&] { return companions() == 0; }, kEndsWithinMs));
  // Ended, the course starts again.
  const int again = startVelmor();
  kill(again, SIGTERM);
  EXPECT_EQ(WaitForExit(again, kEndsWithinMs), std::optional<int>(0));
}

// A course installed in another folder is another program: it runs beside,
// and each course's companion follows its own course's flags alone.
TEST_F(SessionEndTest, ACourseOfAnotherFolderRunsBeside) {
  ASSERT_FALSE(screen.display().empty());
  layOut("drive_d");
  const std::string otherSection = sectionOf("drive_d");
  ASSERT_NE(otherSection, "Verb");
  const int first = startVelmor();
  const std::optional<std::string> owner = flag("Owner");
  const std::vector<int> companion = ProcessesRunning(vesk());
  ASSERT_EQ(companion.size(), 1u);

  const int other = launchVelmor("drive_d");
  std::vector<int> otherCompanion;
  EXPECT_TRUE(WaitUntil(
      [&] {
        otherCompanion = ProcessesRunning(program("Vesk.exe", "drive_d"));
        return otherCompanion.size() == 1 && flag("Owner", otherSection).has_value();
      },
      kStartsWithinMs))
      << "the other course started no companion of its own";
  ASSERT_EQ(otherCompanion.size(), 1u);
  std::this_thread::sleep_for(std::chrono::seconds(2));  // neither course may end, nor the first's companion
  EXPECT_TRUE(Running(first));
  EXPECT_TRUE(Running(other));
  EXPECT_EQ(flag("Owner"), owner) << "the other course took over the first's flags";
  EXPECT_EQ(ProcessesRunning(vesk()), companion) << "the first's companion ended";

  // A page being prepared in one course shows that course's companion alone.
  const struct {
    const char* course;
    std::string section;
    int shows;
    int staysHidden;
  } loads[] = {{"first", "Verb", companion[0], otherCompanion[0]},
               {"other", otherSection, otherCompanion[0], companion[0]}};
  for (const auto& load : loads) {
    ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", load.section, "Visible", "True"));
    EXPECT_TRUE(WaitUntil([&] { return ShowsAWindow(screen.display(), load.shows); }, kStartsWithinMs))
        << "the " << load.course << " course's companion did not show";
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the other companion must not show in this while
    EXPECT_FALSE(ShowsAWindow(screen.display(), load.staysHidden)) << "shown for the " << load.course << " course";
    ASSERT_TRUE(store.saveSetting("zuq\\Orlendis", load.section, "Visible", "False"));
    EXPECT_TRUE(WaitUntil([&] { return !ShowsAWindow(screen.display(), load.shows); }, kEndsWithinMs))
        << "the " << load.course << " course's companion stayed up";
  }

  // The other course ends with its companion; the first keeps its own.
  kill(other, SIGTERM);
  EXPECT_EQ(WaitForExit(other, kEndsWithinMs), std::optional<int>(0));
  EXPECT_TRUE(WaitUntil([&] { return !Running(otherCompanion[0]); }, kEndsWithinMs)) << "the other's companion is left";
  EXPECT_EQ(flag("Nothing"), "False");
  EXPECT_EQ(ProcessesRunning(vesk()), companion) << "the other's end ended the first's companion";
  kill(first, SIGTERM);
  EXPECT_EQ(WaitForExit(first, kEndsWithinMs), std::optional<int>(0));
  EXPECT_TRUE(WaitUntil([&] { return companions() == 0; }, kEndsWithinMs));
  KillProcessesRunning(program("Vesk.exe", "drive_d"));
}

}  // namespace
}  // namespace quenlory::testing
