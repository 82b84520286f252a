/*
 * Runs a program by fork and execvp, waits for it and turns its exit status into true or false.
 */
#include "tools/zuq/child_program.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace quenlory::zuq {

bool RunChildProgram(const std::vector<std::string>& argv, std::ostream& err) {
  std::vector<char*> args;
  // execvp wants char* but doesn't change the strings; `argv` keeps them alive.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Killed when zuq ends, even by SIGKILL; zuq may have ended already.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    execvp(args[0], args.data());
    _exit(127);
  }
  if (pid < 0) {
    err << "zuq: cannot run " << argv[0] << "\n";
    return false;
  }
  int status = 0;
  pid_t ended = -1;
  // A signal can interrupt the wait, which then starts again.
  do ended = waitpid(pid, &status, 0);
  while (ended < 0 && errno == EINTR);
  if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // The child exits with 127 when it can't start the program, hence the separate message.
    err << "zuq: " << argv[0] << (WIFEXITED(status) && WEXITSTATUS(status) == 127 ? " cannot be run\n" : " failed\n");
    return false;
  }
  return true;
}

}  // namespace quenlory::zuq
