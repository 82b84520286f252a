/*
 * Turns a signal into an ordinary event-loop call. The constructor opens the pipe and watches it
 * before installing the handler, and the destructor restores the default action before closing it,
 * so the handler always has a pipe to write to.
 */
#include "platform/qt/qt_end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <QSocketNotifier>

#include "platform/api/ui/controls.h"

namespace quenlory::qt {

namespace {

constexpr std::array<int, 2> kEndSignals = {SIGTERM, SIGINT};
std::array<int, 2> endPipe = {-1, -1};

// May interrupt any code, so it calls only write, which is allowed in a handler, and puts errno
// back for whatever it interrupted.
extern "C" void WriteEndByte(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(endPipe[1], &byte, 1);
  errno = saved;
}

void SetDisposition(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int s : kEndSignals) sigaction(s, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEndRequest, QObject* parent)
    : QObject(parent), onEndRequest_(std::move(onEndRequest)) {
  // Without a pipe, notifier_ stays null, the signals keep their former action and the destructor
  // has nothing to undo.
  if (pipe2(endPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(endPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { signalled(); });
  SetDisposition(WriteEndByte);
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  SetDisposition(SIG_DFL);
  notifier_.reset();
  for (int& fd : endPipe) {
    close(fd);
    fd = -1;
  }
}

void EndSignals::signalled() {
  char bytes[16];
  // Empties the pipe, so several signals become one request; being non-blocking, read fails once
  // nothing is left.
  while (read(endPipe[0], bytes, sizeof bytes) > 0) {
  }
  // The program's own exit runs from here on; should it hang, the next
  // signal is not caught any more.
  SetDisposition(SIG_DFL);
  ui::Raise(onEndRequest_);
}

}  // namespace quenlory::qt
