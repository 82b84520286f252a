#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace quenlory::testing {

int RunProgram(const std::string& program, const Environment& environment) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quenlory::testing
