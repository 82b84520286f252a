/*
 * Starts Xvfb as a child process and reads the display number it reports through a pipe, so the
 * constructor waits until the server has answered or gone. The destructor ends and reaps the
 * child.
 */
#include "tests/support/private_x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace quenlory::testing {

PrivateXServer::PrivateXServer(const std::string& screen) {
  int ready[2];
  if (pipe(ready) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    // -displayfd: the server picks a free display and writes its number.
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // Without closing its own write end, the parent would never see the end of the pipe and would
  // hang below when the child exits without writing a number.
  close(ready[1]);
  if (pid_ < 0) {
    close(ready[0]);
    return;
  }
  std::string number;
  char c = 0;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (!number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace quenlory::testing
