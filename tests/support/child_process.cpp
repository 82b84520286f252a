/*
 * Starts programs with fork and exec and collects their exit status, either blocking in RunProgram
 * or by polling in WaitForExit. A child can be reaped once, so a second wait for the same process
 * id gives -1. Programs that are not children of the test are found through /proc instead.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/wait_until.h"

namespace quenlory::testing {

int StartProgram(const std::string& program, const Environment& environment) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Set in the child, so the test's own environment stays unchanged.
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // _exit skips the exit handlers and stream buffers copied from the test process.
    _exit(127);
  }
  return pid;
}

std::optional<int> WaitForExit(int pid, int timeoutMs) {
  std::optional<int> end;
  WaitUntil(
      [&] {
        int status = 0;
        // With WNOHANG the result is 0 while the child runs, which leaves end empty and the
        // polling going.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) end = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) end = -1;
        return end.has_value();
      },
      timeoutMs);
  return end;
}

int RunProgram(const std::string& program, const Environment& environment) {
  const pid_t pid = StartProgram(program, environment);
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<int> ProcessesRunning(const std::string& hostPath) {
  std::vector<int> pids;
  std::error_code ec;
  // The exe links in /proc hold resolved paths, so the given path must be resolved before
  // comparing.
  const std::filesystem::path program = std::filesystem::canonical(hostPath, ec);
  if (ec) return pids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    std::error_code linkError;
    if (std::filesystem::read_symlink(entry.path() / "exe", linkError) != program || linkError) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    stat >> pid >> name >> state;
    if (state != "Z") pids.push_back(std::atoi(pid.c_str()));
  }
  return pids;
}

void KillProcessesRunning(const std::string& hostPath) {
  for (const int pid : ProcessesRunning(hostPath)) kill(pid, SIGTERM);
}

}  // namespace quenlory::testing
