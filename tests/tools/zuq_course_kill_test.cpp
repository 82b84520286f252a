// zuq course build killed (SIGKILL) at moments spread over a rebuild: the
// next build makes the CD byte for byte what a clean build makes, and no
// staging folder is left beside it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_course_fixture.h"

extern char** environ;

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 20;

class ZuqCourseKillTest : public ZuqCourseBuildTest {
 protected:
  // Version 0 or 1 of the course: every page, sound and picture differs, so
  // that a rebuild from the other version remakes the whole CD, with sounds
  // spoken by espeak-ng to give it time.
  void writeVersion(int version) {
    writeSources();
    const std::string v = std::to_string(version);
    replace("course.toml", "pass_phrase = \"pass\"", "pass_phrase = \"pass" + v + "\"");
    std::string sentences = "name\tarabic\ttransliteration\ttranslation\tsound\nl1_s1\tمرحبا\tmarhaban\tHello\t\n";
    for (int i = 0; i < 12; ++i)
      sentences += "s" + std::to_string(i) + "\tمرحبا\tmarhaban\tHello " + v + "\tمَرْحَبًا يا صَديقي " +
                   std::string(static_cast<std::size_t>(i + version * 3), 'a') + "\n";
    write("sentences.tsv", sentences);
    std::string pictures;
    for (int i = 0; i < 30; ++i)
      pictures += "p" + std::to_string(i) + "_" + v + " 1F3E" + std::to_string(i % 10) + "\n";
    write("media/pictures.txt", pictures);
  }

  // zuq started as a program of its own, as a shell starts it: its process id.
  pid_t startBuild() {
    const std::vector<std::string> argv = {ZUQ_PATH,    "course",    "build",         work / "src",
                                           work / "cd", "--drawers", work / "drawers"};
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return started == 0 ? pid : -1;
  }

  // What is beside the CD folder but the CD and its record.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(work.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("cd.zuq-") && name != "cd.zuq-build") found.push_back(name);
    }
    return found;
  }
};

TEST_F(ZuqCourseKillTest, AKilledBuildIsMadeWholeByTheNextBuild) {
  // The clean CD of each version.
  std::map<std::string, std::string> clean[2];
  for (int version : {0, 1}) {
    writeVersion(version);
    fs::remove_all(work / "cd");
    fs::remove(work / "cd.zuq-build");
    ASSERT_EQ(build().status, 0);
    clean[version] = TreeOf(work / "cd");
  }
  // How long a rebuild from the other version takes (the longer of two).
  Clock::duration rebuild{};
  for (int version : {0, 1}) {
    writeVersion(version);
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(build().status, 0);
    rebuild = std::max(rebuild, Clock::now() - start);
  }
  // Moments spread over the rebuild: one in each of kKills + 4 equal
  // stretches of 105 % of it, then more in its first 90 % until kKills kills
  // found zuq still running.
  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> within(0.0, 1.0);
  int version = 0, kills = 0, attempts = 0;  // the version OUT holds
  for (; kills < kKills && attempts < 3 * kKills; ++attempts) {
    const double stretch = attempts < kKills + 4 ? (attempts + within(random)) / (kKills + 4) * 1.05
                                                 : within(random) * 0.9;
    const int killed = 1 - version;
    writeVersion(killed);
    const auto moment = std::chrono::duration_cast<std::chrono::microseconds>(rebuild * stretch);
    const pid_t pid = startBuild();
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(moment);  // the moment of the kill is the point
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status)) ++kills;
    // The next build of the sources the killed build had, or of those OUT
    // had before it, as an author who puts a change back does.
    version = attempts % 2 == 0 ? killed : 1 - killed;
    writeVersion(version);
    SCOPED_TRACE("version " + std::to_string(killed) + " killed after " + std::to_string(moment.count()) +
                 " us, then version " + std::to_string(version) + " built");
    const ZuqRun next = build();
    ASSERT_EQ(next.status, 0) << next.out;
    EXPECT_TRUE(TreeOf(work / "cd") == clean[version]);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    // And the build after it finds the CD up to date.
    EXPECT_NE(build().out.find("is up to date"), std::string::npos);
  }
  RecordProperty("rebuild_ms",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(rebuild).count()));
  RecordProperty("kills", kills);
  RecordProperty("attempts", attempts);
  EXPECT_GE(kills, kKills) << "in " << attempts << " attempts over a rebuild of "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(rebuild).count() << " ms";
}

}  // namespace
}  // namespace quenlory::testing
