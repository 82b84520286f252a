// Starting real programs, batch files and the document opener, detached.
#include <csignal>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/posix/detached_spawn.h"
#include "platform/posix/posix_processes.h"
#include "tests/integration/posix/temp_drive.h"
#include "tests/integration/posix/waiting_child.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {
namespace {

using platform::WindowStyle;
using platform::posix::LauncherSetup;
using platform::posix::PosixProcessLauncher;

// Waits for a started program to write its marker file.
std::string WaitForMarker(const TempFolder& folder, const std::string& marker) {
  if (!WaitUntil([&] { return folder.exists(marker + ".done"); })) return "(no marker)";
  return folder.read(marker);
}

// Children of this process that have ended and were never waited for.
std::vector<int> ZombieChildrenNow() {
  std::vector<int> zombies;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return zombies;
  while (const dirent* entry = readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream statFile("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(statFile, line)) continue;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (state == 'Z' && parent == getpid()) zombies.push_back(std::stoi(pid));
  }
  closedir(proc);
  return zombies;
}

// Zombies still there after a while: a program that has just ended is
// reaped as soon as its reaper runs.
std::vector<int> ZombieChildren() {
  std::vector<int> zombies;
  WaitUntil([&] {
    zombies = ZombieChildrenNow();
    return zombies.empty();
  });
  return zombies;
}

class ProcessesTest : public ::testing::Test {
 protected:
  void writeScript(const std::string& relative, const std::string& body, mode_t mode) {
    drive.folder.write(relative, body);
    ASSERT_EQ(chmod((drive.folder / relative).c_str(), mode), 0);
  }
  // A script that records where it ran and its arguments, then says it is done.
  std::string recorder(const std::string& marker) {
    const std::string path = drive.folder / marker;
    return "#!/bin/sh\necho \"$(pwd)|$*\" > '" + path + "'\ntouch '" + path + ".done'\n";
  }

  TempDrive drive;
  PosixProcessLauncher launcher{drive.files, LauncherSetup{drive.folder / "Quenlory", drive.folder / "opener"}};
};

TEST_F(ProcessesTest, ProgramFolderIsAWindowsPath) {
  struct Case {
    std::string host;
    std::string windows;
  };
  const std::vector<Case> cases = {
      {drive.folder / "Quenlory", "C:\\Quenlory"},
      {drive.folder.path(), "C:\\"},
      {"/media/cd", "Z:\\media\\cd"},
      {"/", "Z:\\"},
  };
  for (const Case& c : cases) {
    PosixProcessLauncher fixed(drive.files, LauncherSetup{c.host, ""});
    EXPECT_EQ(fixed.programFolder(), c.windows);
  }
  // The test program itself lies outside the drive.
  PosixProcessLauncher running(drive.files, platform::posix::LauncherSetupFromProcess());
  EXPECT_EQ(running.programFolder().rfind("Z:\\", 0), 0u);
  EXPECT_NE(running.programFolder().back(), '\\');
}

TEST_F(ProcessesTest, StartsExecutablesAndBatchFilesInTheirFolder) {
  struct Case {
    std::string file;  // under the drive folder
    mode_t mode;
    std::string windows;
    std::string marker;
  };
  const std::vector<Case> cases = {
      {"Quenlory/Velmor.exe", 0755, "C:\\QUENLORY\\velmor.EXE", "program"},
      {"Quenlory/Setup.BAT", 0644, "c:\\quenlory\\setup.bat", "batch"},  // not executable: the shell reads it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeScript(c.file, recorder(c.marker), c.mode);
    ASSERT_TRUE(launcher.startProgram(c.windows, WindowStyle::Normal));
    EXPECT_EQ(WaitForMarker(drive.folder, c.marker), drive.folder / "Quenlory|\n");
  }
  EXPECT_EQ(ZombieChildren(), std::vector<int>{});
}

TEST_F(ProcessesTest, StartedProgramsGetOnlyTheStandardDescriptors) {
  // A descriptor the caller holds open without close-on-exec, as a web
  // engine's socket or a pipe of whoever started the caller may be.
  int held[2];
  ASSERT_EQ(pipe(held), 0);
  const std::string marker = drive.folder / "descriptors";
  writeScript("Quenlory/Vesk.exe", "#!/bin/sh\nls /proc/self/fd > '" + marker + "'\ntouch '" + marker + ".done'\n",
              0755);
  ASSERT_TRUE(launcher.startProgram("C:\\Quenlory\\Vesk.exe", WindowStyle::Normal));
  // The listing itself reads its descriptor folder through one more (3).
  EXPECT_EQ(WaitForMarker(drive.folder, "descriptors"), "0\n1\n2\n3\n");
  close(held[0]);
  close(held[1]);
}

// A started program leads a session of its own and gets every signal at its
// default, unblocked, whatever its starter ignores or blocks.
TEST_F(ProcessesTest, AStartedProgramHasASessionOfItsOwnAndPlainSignals) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGUSR1, &ignore, &before), 0);
  sigset_t blocked, previous;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR2);
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &previous), 0);
  // The program reads its own state, as the shell execs into grep: a shell
  // that reads it from a child may be caught blocking signals for the fork.
  const std::string marker = drive.folder / "signals";
  writeScript("Quenlory/Vesk.exe",
              "#!/bin/sh\nset -- $(cut -d')' -f2 /proc/$$/stat)\n[ \"$4\" = $$ ] && echo leader > '" + marker +
                  "'\nexec grep -E '^Sig(Blk|Ign)' /proc/self/status >> '" + marker + "'\n",
              0755);
  const bool started = launcher.startProgram("C:\\Quenlory\\Vesk.exe", WindowStyle::Normal);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  sigaction(SIGUSR1, &before, nullptr);
  ASSERT_TRUE(started);
  std::string report;
  WaitUntil([&] {
    report = drive.folder.exists("signals") ? drive.folder.read("signals") : "";
    return report.find("SigIgn") != std::string::npos;
  });
  std::istringstream seen(report);
  std::string leader, blockedName, ignoredName;
  unsigned long long blockedMask = ~0ull, ignoredMask = ~0ull;
  seen >> leader >> blockedName >> std::hex >> blockedMask >> ignoredName >> ignoredMask;
  EXPECT_EQ(leader, "leader");
  EXPECT_EQ(blockedMask, 0u);
  // Signals 1 to 31; the C library keeps two real-time ones for itself.
  EXPECT_EQ(ignoredMask & 0x7fffffffull, 0u);
  EXPECT_EQ(ZombieChildren(), std::vector<int>{});
}

// A started program may outlive its starter and be adopted, so its
// environment tells it who started it; one it inherited from further up is
// replaced.
TEST_F(ProcessesTest, AStartedProgramKnowsWhichProcessStartedIt) {
  ASSERT_EQ(setenv(platform::posix::kStartedByVariable, "someone-else", 1), 0);
  const std::string marker = drive.folder / "starter";
  writeScript("Quenlory/Vesk.exe",
              "#!/bin/sh\nenv | grep '^QUENLORY_STARTED_BY=' > '" + marker + "'\ntouch '" + marker + ".done'\n", 0755);
  ASSERT_TRUE(launcher.startProgram("C:\\Quenlory\\Vesk.exe", WindowStyle::Normal));
  EXPECT_EQ(WaitForMarker(drive.folder, "starter"), "QUENLORY_STARTED_BY=" + launcher.ownProcess() + "\n");
  EXPECT_EQ(PosixProcessLauncher(drive.files, platform::posix::LauncherSetupFromProcess()).startingProcess(),
            "someone-else");
  unsetenv(platform::posix::kStartedByVariable);
  EXPECT_EQ(PosixProcessLauncher(drive.files, platform::posix::LauncherSetupFromProcess()).startingProcess(), "");
}

TEST_F(ProcessesTest, FailsWhenTheProgramCannotRun) {
  writeScript("Quenlory/plain.exe", recorder("never"), 0644);
  writeScript("Quenlory/garbage.exe",
              "\x7f"
              "ELF garbage",
              0755);
  ASSERT_TRUE(drive.files.createFolder("C:\\Quenlory\\Folder.exe"));
  for (const std::string path : {"C:\\Quenlory\\plain.exe", "C:\\Quenlory\\garbage.exe", "C:\\Quenlory\\missing.exe",
                                 "C:\\Quenlory\\Folder.exe", "Quenlory\\plain.exe", "D:\\x.exe"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(launcher.startProgram(path, WindowStyle::Hidden));
  }
  EXPECT_FALSE(drive.folder.exists("never"));
  EXPECT_EQ(ZombieChildren(), std::vector<int>{});
}

TEST_F(ProcessesTest, OpensDocumentsAndFoldersWithTheOpener) {
  writeScript("opener", recorder("opened"), 0755);
  drive.folder.write("Quenlory/Help/index.htm", "<p>");
  ASSERT_TRUE(launcher.openDocument("C:\\Quenlory\\help\\INDEX.HTM", WindowStyle::Maximized));
  EXPECT_EQ(WaitForMarker(drive.folder, "opened"),
            drive.folder / "Quenlory/Help|" + drive.folder / "Quenlory/Help/index.htm\n");
  std::filesystem::remove(drive.folder / "opened.done");
  ASSERT_TRUE(launcher.openFolder("C:\\quenlory\\help", WindowStyle::Normal));
  EXPECT_EQ(WaitForMarker(drive.folder, "opened"), drive.folder / "Quenlory/Help|" + drive.folder / "Quenlory/Help\n");

  EXPECT_FALSE(launcher.openDocument("C:\\Quenlory\\missing.htm", WindowStyle::Normal));
  EXPECT_FALSE(launcher.openFolder("C:\\Quenlory\\Help\\index.htm", WindowStyle::Normal));
  PosixProcessLauncher noOpener(drive.files, LauncherSetup{drive.folder.path(), ""});
  EXPECT_FALSE(noOpener.openFolder("C:\\Quenlory", WindowStyle::Normal));
  EXPECT_EQ(ZombieChildren(), std::vector<int>{});
}

// An opener that finds no program for the document fails at once, with a
// screenful of complaints: the document counts as not opened, and the
// complaints go nowhere. One that keeps running counts as opened.
TEST_F(ProcessesTest, AnOpenerThatFailsLeavesTheDocumentUnopenedAndSaysNothing) {
  drive.folder.write("Quenlory/Help/help.htm", "<p>");
  struct Case {
    std::string script;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"#!/bin/sh\necho 'xdg-open: no method available' >&2\necho more\nexit 3\n", false},
      {"#!/bin/sh\nexit 0\n", true},
      {"#!/bin/sh\nsleep 5\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    writeScript("opener", c.script, 0755);
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(launcher.openDocument("C:\\Quenlory\\Help\\help.htm", WindowStyle::Normal), c.opened);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
  EXPECT_EQ(ZombieChildren(), std::vector<int>{});
}

TEST_F(ProcessesTest, AProcessIsRunningUntilItEndsAndItsNumberNamesNoOtherOne) {
  const std::string own = launcher.ownProcess();
  EXPECT_TRUE(launcher.processRunning(own));
  WaitingChild child;
  const std::optional<std::string> childProcess = child.identity();
  ASSERT_TRUE(childProcess);
  EXPECT_TRUE(launcher.processRunning(*childProcess));
  child.end();
  EXPECT_FALSE(launcher.processRunning(*childProcess));
  // The same number with another start names no running process.
  const std::string number = own.substr(0, own.find('.'));
  for (const std::string& other : {number + ".1", number, std::string(), std::string("x.1"), "-1." + number})
    EXPECT_FALSE(launcher.processRunning(other)) << other;
}

// The identity is kept once known; a forked child must still get its own.
TEST_F(ProcessesTest, AForkedChildNamesItselfNotItsParent) {
  const std::string parent = launcher.ownProcess();
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string own = launcher.ownProcess();
    _exit(own != parent && platform::posix::IdentityOfProcess(getpid()) == own ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(launcher.ownProcess(), parent);
}

}  // namespace
}  // namespace quenlory::testing
