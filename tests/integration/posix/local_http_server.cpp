/*
 * Answers HTTP requests with canned bytes from a background thread, one connection after another.
 * The constructor opens the listening socket and starts serve(), which waits on the listener and
 * on a stop pipe and hands each connection to answer(). That records the path under a mutex, as
 * tests read the list from other threads, then sends the matching response at its set pace. The
 * destructor puts one byte in the pipe; nobody reads it, so each later check of the pipe also
 * reports the stop.
 */
#include "tests/integration/posix/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace quenlory::testing {

LocalHttpServer::LocalHttpServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
  if (pipe(stopPipe_) != 0) throw std::runtime_error("pipe failed");
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname() below reads the choice back for
  // url().
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  // Started last, since serve() uses the listener and the pipe. The socket is already listening,
  // so a client may connect before the thread first polls.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  [[maybe_unused]] const ssize_t written = write(stopPipe_[1], "x", 1);
  // The thread still uses these descriptors, so they are closed after it has ended.
  thread_.join();
  close(listener_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LocalHttpServer::Ok(const std::string& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

// An hour's delay stands in for never; the stop byte cuts it short.
LocalHttpServer::Answer LocalHttpServer::Silent() { return {.response = {}, .delay = std::chrono::hours(1)}; }

LocalHttpServer::Answer LocalHttpServer::Trickle(std::string response) {
  return {.response = std::move(response), .byteEvery = std::chrono::seconds(1)};
}

std::vector<std::string> LocalHttpServer::requested() const {
  const std::lock_guard<std::mutex> hold(requestedLock_);
  return requested_;
}

bool LocalHttpServer::send(int connection, std::string_view bytes) const {
  while (!bytes.empty()) {
    // Clients here hang up mid-answer; without MSG_NOSIGNAL the resulting SIGPIPE would kill the
    // test process. A send may also take part of the bytes, hence the loop.
    const ssize_t n = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Doubles as a sleep that a stop interrupts: true once the stop byte is there, false when the wait
// runs out. A wait of 0 just checks.
bool LocalHttpServer::stopping(std::chrono::milliseconds wait) const {
  pollfd stop{stopPipe_[0], POLLIN, 0};
  return poll(&stop, 1, static_cast<int>(wait.count())) > 0;
}

void LocalHttpServer::serve() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    // Checked before the listener, so a stop wins over a connection that is also pending.
    if (fds[1].revents != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answer(connection);
    close(connection);
  }
}

void LocalHttpServer::answer(int connection) {
  std::string request;
  char chunk[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    pollfd in{connection, POLLIN, 0};
    if (poll(&in, 1, 2000) <= 0) return;
    const ssize_t n = read(connection, chunk, sizeof chunk);
    if (n <= 0) return;
    request.append(chunk, static_cast<std::size_t>(n));
  }
  // "GET /path HTTP/1.1"
  const std::size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);
  {
    // Recorded before the delay, so a test can see that a request has arrived while its answer is
    // still held back. Unknown paths are recorded too.
    const std::lock_guard<std::mutex> hold(requestedLock_);
    requested_.push_back(path);
  }
  const auto it = answers_.find(path);
  const Answer answer = it != answers_.end() ? it->second : Answer{"HTTP/1.0 404 Not Found\r\n\r\nmissing", {}};
  if (stopping(answer.delay)) return;
  if (answer.byteEvery.count() > 0) {
    for (const char byte : answer.response)
      if (!send(connection, std::string_view(&byte, 1)) || stopping(answer.byteEvery)) return;
  } else if (!send(connection, answer.response)) {
    return;
  }
  const std::string filler(65536, 'e');
  while (answer.endlessBody && !stopping(std::chrono::milliseconds(0)))
    if (!send(connection, filler)) return;
}

}  // namespace quenlory::testing
