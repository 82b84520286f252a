// A child process that only waits until it is killed: a process that runs,
// and then one that has ended, for the tests of process identities.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>

#include "platform/posix/process_identity.h"

namespace quenlory::testing {

class WaitingChild {
 public:
  WaitingChild() : pid_(fork()) {
    if (pid_ == 0) {
      pause();
      _exit(0);
    }
    if (pid_ > 0) identity_ = platform::posix::IdentityOfProcess(pid_);
  }
  ~WaitingChild() { end(); }
  WaitingChild(const WaitingChild&) = delete;
  WaitingChild& operator=(const WaitingChild&) = delete;

  // Its identity while it ran; nullopt when it could not be started.
  const std::optional<std::string>& identity() const { return identity_; }
  // Kills and reaps it.
  void end() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_;
  std::optional<std::string> identity_;
};

}  // namespace quenlory::testing
