// The built courseware as a process on an installed copy: how a session
// ends. A logout's SIGTERM and Ctrl+C's SIGINT run the program's own exit,
// and its companion never outlives it, not even a courseware killed outright,
// nor runs twice beside a second start.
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

#include "platform/posix/posix_user_settings.h"
#include "tests/gui/velmor/session_processes.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

constexpr int kStartsWithinMs = 60000;
constexpr int kEndsWithinMs = 20000;

class SessionEndTest : public ::testing::Test {
 protected:
  SessionEndTest() : store(home / "config") {
    const std::string layOut = std::string(QUENLORY_LAY_OUT_INSTALLED) + " '" + QUENLORY_ZUQ + "' '" +
                               QUENLORY_DEMO_CD + "' '" + (home / "drive_c") + "'";
    EXPECT_EQ(std::system(layOut.c_str()), 0) << layOut;
  }
  ~SessionEndTest() override {
    for (const int pid : started)
      if (Running(pid)) {
        kill(pid, SIGKILL);
        WaitForExit(pid, kEndsWithinMs);
      }
    KillProcessesRunning(vesk());
  }

  std::string program(const std::string& name) const { return home / ("drive_c/Quenlory/" + name); }
  std::string vesk() const { return program("Vesk.exe"); }
  std::size_t companions() const { return ProcessesRunning(vesk()).size(); }
  std::optional<std::string> flag(const char* key) { return store.getSetting("zuq\\Orlendis", "Verb", key); }

  // Starts the installed Velmor.exe and waits until its startup has started
  // the companion with this start's owner written.
  int startVelmor() {
    const std::optional<std::string> before = flag("Owner");
    const int pid = StartProgram(program("Velmor.exe"), {{"DISPLAY", screen.display()},
                                                         {"QT_QPA_PLATFORM", "xcb"},
                                                         {"QUENLORY_DRIVE_C", home / "drive_c"},
                                                         {"HOME", home.path()},
                                                         {"XDG_CONFIG_HOME", home / "config"},
                                                         {"XDG_DATA_HOME", home / "share"}});
    EXPECT_GT(pid, 0);
    started.push_back(pid);
    EXPECT_TRUE(WaitFor([&] { return flag("Owner") != before && companions() >= 1; }, kStartsWithinMs))
        << "no companion started";
    return pid;
  }

  TempFolder home;
  PrivateXServer screen;
  platform::posix::PosixUserSettingsStore store;
  std::vector<int> started;
};

class EndSignal : public SessionEndTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndSignal, RunsTheNormalExitAndLeavesNothingRunning) {
  ASSERT_FALSE(screen.display().empty());
  const int velmor = startVelmor();
  // Let the title screen come up with its browsers' helper processes.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const std::vector<int> helpers = Descendants(velmor);
  ASSERT_EQ(flag("Nothing"), "False");

  ASSERT_EQ(kill(velmor, GetParam()), 0);

  EXPECT_EQ(WaitForExit(velmor, kEndsWithinMs), std::optional<int>(0)) << "the exit did not end the program";
  EXPECT_EQ(flag("Nothing"), "True");
  EXPECT_EQ(flag("Visible"), "False");
  EXPECT_TRUE(WaitFor([&] { return companions() == 0; }, kEndsWithinMs)) << "Vesk is still running";
  for (const int helper : helpers)
    EXPECT_TRUE(WaitFor([&] { return !Running(helper); }, kEndsWithinMs)) << "helper " << helper << " is left";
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
  EXPECT_TRUE(WaitFor([&] { return companions() == 0; }, kEndsWithinMs)) << "Vesk outlived its courseware";
}

TEST_F(SessionEndTest, ASecondStartLeavesOneCompanion) {
  ASSERT_FALSE(screen.display().empty());
  const int first = startVelmor();
  const int second = startVelmor();
  EXPECT_TRUE(WaitFor([&] { return companions() == 1; }, kEndsWithinMs)) << companions() << " companions";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(companions(), 1u);
  for (const int velmor : {second, first}) {
    kill(velmor, SIGTERM);
    EXPECT_EQ(WaitForExit(velmor, kEndsWithinMs), std::optional<int>(0));
  }
  EXPECT_TRUE(WaitFor([&] { return companions() == 0; }, kEndsWithinMs));
}

}  // namespace
}  // namespace quenlory::testing
