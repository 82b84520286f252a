// A real web server for one test, on 127.0.0.1: Debian's nginx with a
// configuration of the test's own (python's http.server where nginx is
// missing), serving a host folder unchanged under one address prefix, and
// keeping an access log the test can read.
#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace quenlory::testing {

class WebServer {
 public:
  // Serves `folder` as "http://127.0.0.1:PORT" + prefix ("/cd/").
  WebServer(const std::string& folder, const std::string& prefix);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // False when no server could be started.
  bool running() const { return port_ != 0; }
  // "nginx" or "python3 http.server".
  const std::string& name() const { return name_; }
  // "http://127.0.0.1:PORT" + prefix
  std::string url() const;
  // Each request so far as "GET /cd/M1/l1p1.s 200" (nginx's log; python's
  // server's lines carry the same three fields).
  std::vector<std::string> requests() const;

 private:
  bool startNginx(const std::string& folder);
  bool startPython(const std::string& folder);
  bool waitForPort() const;

  std::string prefix_;
  std::string name_;
  TempFolder work_;
  int port_ = 0;
  int pid_ = -1;
};

}  // namespace quenlory::testing
