// `zuq fetch` ended by SIGTERM or SIGINT while its download waits on a
// server that never answers: it ends within moments, its own way (exit
// status 128 + the signal, a line saying so), with nothing written to the
// cache and no scratch folder left behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/integration/posix/local_http_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kEndsWithin = 2s;

// Every file below `folder`, by its path from there; with `andFolders`
// the folders too. (The fetch may make the cache's folders.)
std::set<std::string> EntriesBelow(const std::string& folder, bool andFolders = false) {
  std::set<std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (andFolders || !entry.is_directory()) entries.insert(std::filesystem::relative(entry.path(), folder));
  return entries;
}

// zuq started with `args`, its standard error into `errFile`, its drive C
// and temporary folder given.
pid_t StartZuq(const std::vector<std::string>& args, const std::string& drive, const std::string& tmp,
               const std::string& errFile) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int devNull = open("/dev/null", O_WRONLY);
  if (err < 0 || devNull < 0 || dup2(err, 2) < 0 || dup2(devNull, 1) < 0) _exit(127);
  setenv("QUENLORY_DRIVE_C", drive.c_str(), 1);
  setenv("TMPDIR", tmp.c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(ZUQ_PATH)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(ZUQ_PATH, argv.data());
  _exit(127);
}

// The exit status once it ended (-signal when a signal ended it), nullopt
// when it still runs after `timeout`.
std::optional<int> WaitForEnd(pid_t pid, std::chrono::milliseconds timeout) {
  std::optional<int> end;
  WaitUntil(
      [&] {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) end = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return end.has_value();
      },
      static_cast<int>(timeout.count()));
  return end;
}

class ZuqFetchEnd : public ::testing::TestWithParam<int> {
 protected:
  ZuqFetchEnd() : server({{"/cd/Images/w.jpg", LocalHttpServer::Silent()}}) {
    std::filesystem::copy(DEMO_CD, drive / "Quenlory", std::filesystem::copy_options::recursive);
    const std::string hosted = "'" + std::string(ZUQ_PATH) + "' ini write '" + (drive / "Quenlory/Data/ZuQ.ini") +
                               "' ZuQSetting URLPath '" + server.url("/cd") + "'";
    EXPECT_EQ(std::system(hosted.c_str()), 0) << hosted;
  }
  ~ZuqFetchEnd() override {
    if (pid > 0 && !ended) {
      kill(pid, SIGKILL);
      WaitForEnd(pid, 10s);
    }
  }

  LocalHttpServer server;
  TempFolder drive;
  TempFolder tmp;
  TempFolder output;
  pid_t pid = -1;
  bool ended = false;
};

TEST_P(ZuqFetchEnd, TheSignalDropsTheDownloadAndTheCommandEndsItsOwnWay) {
  const int signal = GetParam();
  const std::set<std::string> before = EntriesBelow(drive.path());
  pid = StartZuq({"fetch", drive / "Quenlory", server.url("/cd/Images/w.jpg")}, drive.path(), tmp.path(),
                 output / "err");
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(WaitUntil([&] { return !server.requested().empty(); })) << "zuq never asked for the file";
  std::this_thread::sleep_for(300ms);  // the signal comes a while into the download's wait

  const auto signalled = std::chrono::steady_clock::now();
  ASSERT_EQ(kill(pid, signal), 0);
  const std::optional<int> status = WaitForEnd(pid, 30s);
  const auto took = std::chrono::steady_clock::now() - signalled;
  ended = status.has_value();

  EXPECT_EQ(status, std::optional<int>(128 + signal));
  EXPECT_LT(took, kEndsWithin);
  EXPECT_NE(output.read("err").find("fetch ended by signal"), std::string::npos) << output.read("err");
  EXPECT_EQ(EntriesBelow(drive.path()), before) << "the cache was written";
  EXPECT_EQ(EntriesBelow(tmp.path(), true), std::set<std::string>{}) << "a scratch folder is left";
}

INSTANTIATE_TEST_SUITE_P(Signals, ZuqFetchEnd, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& signal) {
                           return signal.param == SIGTERM ? std::string("SIGTERM") : std::string("SIGINT");
                         });

}  // namespace
}  // namespace quenlory::testing
