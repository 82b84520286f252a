// The courseware ended by a logout's SIGTERM while a word's picture, sound
// and word file download from a server that accepts and never answers, or
// answers a byte a second: it ends within 2 s, its own way (the companion
// told and gone, no browser process left), with nothing half-written in the
// cache. The program is the courseware's start with one word's card loaded
// at once (word_download_program.cpp), run from an installed copy whose
// "URLPath" is the server.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/posix/posix_user_settings.h"
#include "tests/gui/velmor/session_processes.h"
#include "tests/integration/posix/local_http_server.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kStartsWithinMs = 60000;
// How long the test waits for the end at most; the end itself must come
// within kEndsWithin of the signal.
constexpr int kWaitsAtMostMs = 30000;
constexpr auto kEndsWithin = 2s;

constexpr char kWord[] = "marhaban";
const std::vector<std::string> kWordFiles = {"Images/marhaban.jpg", "Sounds/marhaban.wav", "Exp/marhaban"};

enum class Server { Silent, OneByteASecond };

void PrintTo(Server kind, std::ostream* out) { *out << (kind == Server::Silent ? "silent" : "one byte a second"); }

LocalHttpServer::Answer AnswerOf(Server kind) {
  if (kind == Server::Silent) return LocalHttpServer::Silent();
  return LocalHttpServer::Trickle(LocalHttpServer::Ok(std::string(5000, 'w')));
}

std::map<std::string, LocalHttpServer::Answer> WordFilesServed(Server kind) {
  std::map<std::string, LocalHttpServer::Answer> answers;
  for (const std::string& file : kWordFiles) answers.emplace("/cd/" + file, AnswerOf(kind));
  return answers;
}

// Every file below `folder`, by its path from there.
std::set<std::string> FilesBelow(const std::string& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.insert(std::filesystem::relative(entry.path(), folder));
  return files;
}

class DownloadEnd : public ::testing::TestWithParam<Server> {
 protected:
  DownloadEnd() : server(WordFilesServed(GetParam())), store(home / "config") {
    const std::string layOut = std::string(QUENLORY_LAY_OUT_INSTALLED) + " '" + QUENLORY_ZUQ + "' '" +
                               QUENLORY_DEMO_CD + "' '" + (home / "drive_c") + "'";
    EXPECT_EQ(std::system(layOut.c_str()), 0) << layOut;
    // The word's files come only from the server.
    for (const std::string& file : kWordFiles) std::filesystem::remove(app(file));
    std::filesystem::copy_file(QUENLORY_WORD_DOWNLOAD_PROGRAM, program());
    const std::string hosted = "QUENLORY_DRIVE_C='" + (home / "drive_c") + "' '" + QUENLORY_ZUQ + "' ini write '" +
                               app("Data/ZuQ.ini") + "' ZuQSetting URLPath '" + server.url("/cd") + "'";
    EXPECT_EQ(std::system(hosted.c_str()), 0) << hosted;
  }
  ~DownloadEnd() override {
    if (pid > 0 && Running(pid)) {
      kill(pid, SIGKILL);
      WaitForExit(pid, kWaitsAtMostMs);
    }
    KillProcessesRunning(app("Vesk.exe"));
  }

  std::string app(const std::string& relative) const { return home / ("drive_c/Quenlory/" + relative); }
  std::string program() const { return app("WordDownload.exe"); }
  std::size_t companions() const { return ProcessesRunning(app("Vesk.exe")).size(); }
  std::optional<std::string> flag(const char* key) { return store.getSetting("zuq\\Orlendis", "Verb", key); }
  bool asked(const std::string& file) const {
    for (const std::string& path : server.requested())
      if (path == "/cd/" + file) return true;
    return false;
  }

  void start() {
    pid = StartProgram(program(), {{"DISPLAY", screen.display()},
                                   {"QT_QPA_PLATFORM", "xcb"},
                                   {"QUENLORY_DRIVE_C", home / "drive_c"},
                                   {"QUENLORY_WORD", kWord},
                                   {"HOME", home.path()},
                                   {"XDG_CONFIG_HOME", home / "config"},
                                   {"XDG_DATA_HOME", home / "share"}});
    ASSERT_GT(pid, 0);
  }

  LocalHttpServer server;
  TempFolder home;
  PrivateXServer screen;
  platform::posix::PosixUserSettingsStore store;
  int pid = -1;
};

TEST_P(DownloadEnd, SigtermEndsTheProgramWithinTwoSecondsLeavingNothingBehind) {
  ASSERT_FALSE(screen.display().empty());
  const std::set<std::string> before = FilesBelow(app(""));
  start();
  ASSERT_TRUE(WaitUntil([&] { return asked(kWordFiles[0]) && companions() >= 1; }, kStartsWithinMs))
      << "the word's picture was never asked for (" << ::testing::PrintToString(server.requested()) << ", "
      << companions() << " companions, program running: " << Running(pid) << ")";
  // The signal comes well into the download's wait (a second of it), with
  // the browsers' helper processes up.
  std::this_thread::sleep_for(1s);
  const std::vector<int> helpers = SettledDescendants(pid);
  ASSERT_TRUE(Running(pid));

  const auto signalled = std::chrono::steady_clock::now();
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  const std::optional<int> status = WaitForExit(pid, kWaitsAtMostMs);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled);
  std::cout << "ended " << took.count() << " ms after SIGTERM\n";

  EXPECT_EQ(status, std::optional<int>(0)) << "the program's own exit did not end it";
  EXPECT_LT(took, kEndsWithin);
  if (status) pid = -1;
  // The exit's steps ran: the companion was told, and it and every helper
  // process are gone.
  EXPECT_EQ(flag("Nothing"), "True");
  EXPECT_TRUE(WaitUntil([&] { return companions() == 0; }, 5000)) << "Vesk is still running";
  for (const int helper : helpers)
    EXPECT_TRUE(WaitUntil([&] { return !Running(helper); }, 5000)) << "helper " << helper;
  // Nothing of the word reached the cache, whole or in part, and the word's
  // later files were never asked for.
  std::set<std::string> added;
  for (const std::string& file : FilesBelow(app("")))
    if (!before.contains(file)) added.insert(file);
  EXPECT_EQ(added, std::set<std::string>{});
  for (std::size_t i = 1; i < kWordFiles.size(); ++i) EXPECT_FALSE(asked(kWordFiles[i])) << kWordFiles[i];
}

INSTANTIATE_TEST_SUITE_P(Servers, DownloadEnd, ::testing::Values(Server::Silent, Server::OneByteASecond),
                         [](const ::testing::TestParamInfo<Server>& kind) {
                           return kind.param == Server::Silent ? std::string("Silent") : std::string("OneByteASecond");
                         });

}  // namespace
}  // namespace quenlory::testing
