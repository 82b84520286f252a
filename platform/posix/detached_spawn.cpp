#include "platform/posix/detached_spawn.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/posix/process_identity.h"

extern char** environ;

namespace quenlory::platform::posix {

namespace {

// Between fork and exec only async-signal-safe calls are allowed: the parent
// may have other threads holding locks.
[[noreturn]] void ReportAndExit(int pipeFd, int error) {
  [[maybe_unused]] const ssize_t written = write(pipeFd, &error, sizeof error);
  _exit(127);
}

// The started program gets the standard descriptors only: whatever else the
// caller holds open (the web engine's sockets, pipes of whoever started the
// caller) is closed by the exec. The report pipe stays open until then.
void CloseOnExecAbove2(int maxFd) {
  if (close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd < maxFd; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

void ResetSignals() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig)
    if (sig != SIGKILL && sig != SIGSTOP) sigaction(sig, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void SilenceOutput() {
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0) return;
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  if (null > STDERR_FILENO) close(null);
}

// The intermediate child's exit: 0 while the program runs or when it ended
// well within the watched time, 1 when it ended otherwise.
[[noreturn]] void WatchAndExit(pid_t program, int failsWithinMs) {
  constexpr long kStepNs = 10 * 1000 * 1000;
  for (long waitedNs = 0; waitedNs < failsWithinMs * 1000000L; waitedNs += kStepNs) {
    int status = 0;
    const pid_t ended = waitpid(program, &status, WNOHANG);
    if (ended == program) _exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
    if (ended < 0 && errno != EINTR) _exit(0);
    const timespec step{0, kStepNs};
    nanosleep(&step, nullptr);
  }
  _exit(0);
}

// This process's environment with the starter's entry replaced by this
// process; `storage` owns the new entry.
std::vector<char*> StartedEnvironment(std::string& storage) {
  const std::string prefix = std::string(kStartedByVariable) + "=";
  storage = prefix + OwnProcessIdentity();
  std::vector<char*> env;
  for (char** entry = environ; entry && *entry; ++entry)
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) env.push_back(*entry);
  env.push_back(storage.data());
  env.push_back(nullptr);
  return env;
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& argv, const std::string& workingFolder,
                   const SpawnOptions& options) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const char* folder = workingFolder.c_str();
  std::string startedBy;
  std::vector<char*> env = StartedEnvironment(startedBy);
  // Read before the fork: nothing after it may allocate or take a lock.
  struct rlimit files {};
  const int maxFd = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                        ? static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 20))
                        : 1 << 16;

  // The child writes errno here when it cannot exec; a successful exec closes
  // the pipe unwritten.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild < 0) ReportAndExit(report[1], errno);
    if (grandchild > 0) {
      if (options.failsWithinMs <= 0) _exit(0);
      close(report[1]);
      WatchAndExit(grandchild, options.failsWithinMs);
    }
    ResetSignals();
    if (options.quiet) SilenceOutput();
    CloseOnExecAbove2(maxFd);
    if (chdir(folder) != 0) ReportAndExit(report[1], errno);
    execve(args[0], args.data(), env.data());
    ReportAndExit(report[1], errno);
  }
  close(report[1]);
  int status = 0;
  pid_t waited;
  do waited = waitpid(child, &status, 0);
  while (waited < 0 && errno == EINTR);
  const int waitError = waited < 0 ? errno : 0;
  int error = 0;
  ssize_t n;
  do n = read(report[0], &error, sizeof error);
  while (n < 0 && errno == EINTR);
  close(report[0]);
  // ECHILD: a parent that ignores SIGCHLD has no child to wait for; the pipe
  // alone then tells.
  const bool childEnded = waited == child ? (WIFEXITED(status) && WEXITSTATUS(status) == 0) : waitError == ECHILD;
  return n == 0 && childEnded;
}

}  // namespace quenlory::platform::posix
