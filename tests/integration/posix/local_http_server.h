// A tiny HTTP/1.0 server on 127.0.0.1 for one test: one connection at a time,
// canned answers by request path.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quenlory::testing {

class LocalHttpServer {
 public:
  struct Answer {
    std::string response;                    // status line, headers and body, sent as they are
    std::chrono::milliseconds delay{0};      // waited before answering
    bool endlessBody = false;                // then body bytes until the client hangs up
    std::chrono::milliseconds byteEvery{0};  // when set, the response goes one byte at a time
  };
  // Accepts and reads the request, then never answers.
  static Answer Silent();
  // The response one byte a second.
  static Answer Trickle(std::string response);

  // Listens on an ephemeral port; serves `answers`, 404 for any other path.
  explicit LocalHttpServer(std::map<std::string, Answer> answers);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;

  static std::string Ok(const std::string& body);
  // The paths asked for so far, in order.
  std::vector<std::string> requested() const;

 private:
  void serve();
  void answer(int connection);
  bool stopping(std::chrono::milliseconds wait) const;
  bool send(int connection, std::string_view bytes) const;

  std::map<std::string, Answer> answers_;
  mutable std::mutex requestedLock_;
  std::vector<std::string> requested_;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  std::thread thread_;
};

}  // namespace quenlory::testing
