/*
 * Serves a folder over HTTP on the loopback address for the life of one object, with nginx if it
 * can be started and Python's http.server otherwise. Each start picks a free port, launches the
 * server as a child process and polls the port until it accepts a connection or the child ends.
 * Both servers log to access.log in the work folder, from which requests() reads back what was
 * asked for.
 */
#include "tests/support/web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/child_process.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {

namespace {

// A port nothing listens on now, from the kernel's ephemeral range.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  // The zeroed address has port 0, which lets the kernel choose one at bind; getsockname then
  // reads the choice. A failure on the way leaves port at 0, which callers take as no port.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

std::string Found(const std::vector<std::string>& candidates) {
  // The order of the candidates is the order of preference; an empty string means none is
  // executable.
  for (const std::string& c : candidates)
    if (access(c.c_str(), X_OK) == 0) return c;
  return {};
}

int Spawn(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  // The parent leaves here with the child's id, or with -1 when fork failed.
  if (pid != 0) return pid;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // execv does not search PATH, so the first argument must be the program's full path.
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

WebServer::WebServer(const std::string& folder, const std::string& prefix) : prefix_(prefix) {
  // The path must be absolute because it ends up in the nginx configuration and as a link target,
  // where a relative one would be resolved from another folder. canonical throws when the folder
  // does not exist.
  const std::string root = std::filesystem::canonical(folder).string();
  if (startNginx(root) || startPython(root)) return;
  port_ = 0;
}

WebServer::~WebServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // An empty result means the server still runs five seconds after SIGTERM; it is then killed and
  // reaped.
  if (!WaitForExit(pid_, 5000)) {
    kill(pid_, SIGKILL);
    WaitForExit(pid_, 5000);
  }
}

bool WebServer::startNginx(const std::string& root) {
  const std::string nginx = Found({"/usr/sbin/nginx", "/usr/bin/nginx"});
  if (nginx.empty()) return false;
  port_ = FreePort();
  if (port_ == 0) return false;
  // One process in the foreground, everything it writes in the test's folder.
  work_.write("nginx.conf", "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + (work_ / "nginx.pid") +
                                ";\nerror_log " + (work_ / "error.log") +
                                " warn;\nevents { worker_connections 64; }\nhttp {\n"
                                "  types { text/html htm html; image/jpeg jpg; audio/wav wav; }\n"
                                "  default_type application/octet-stream;\n"
                                "  access_log " +
                                (work_ / "access.log") +
                                " combined;\n"
                                "  client_body_temp_path " +
                                (work_ / "body") +
                                ";\n"
                                "  proxy_temp_path " +
                                (work_ / "proxy") +
                                ";\n"
                                "  fastcgi_temp_path " +
                                (work_ / "fastcgi") +
                                ";\n"
                                "  uwsgi_temp_path " +
                                (work_ / "uwsgi") +
                                ";\n"
                                "  scgi_temp_path " +
                                (work_ / "scgi") +
                                ";\n"
                                "  server {\n    listen 127.0.0.1:" +
                                std::to_string(port_) +
                                ";\n"
                                "    location " +
                                prefix_ + " { alias " + root + "/; }\n  }\n}\n");
  // With -p the test's folder becomes nginx's own prefix, so relative paths do not lead into the
  // system's installation.
  pid_ = Spawn({nginx, "-p", work_.path(), "-c", work_ / "nginx.conf"});
  name_ = "nginx";
  if (pid_ > 0 && waitForPort()) return true;
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    WaitForExit(pid_, 5000);
  }
  // Cleared so that the id of the failed nginx is not kept while Python is tried.
  pid_ = -1;
  return false;
}

bool WebServer::startPython(const std::string& root) {
  const std::string python = Found({"/usr/bin/python3"});
  if (python.empty()) return false;
  port_ = FreePort();
  if (port_ == 0) return false;
  // The prefix as a folder linking to the served one.
  std::string inside = prefix_;
  while (!inside.empty() && inside.front() == '/') inside.erase(0, 1);
  while (!inside.empty() && inside.back() == '/') inside.pop_back();
  // Only the parent is created, because the link must not exist yet. For the prefix /cd/one/ the
  // folder root/cd is made, and root/cd/one becomes the link to the served folder.
  std::filesystem::create_directories((std::filesystem::path(work_ / "root") / inside).parent_path());
  std::filesystem::create_directory_symlink(root, std::filesystem::path(work_ / "root") / inside);
  // Its log goes to standard error: "127.0.0.1 - - [date] "GET /x HTTP/1.1" 200 -".
  const pid_t pid = fork();
  // The child needs its standard error redirected before exec, which Spawn does not do.
  if (pid == 0) {
    const std::string log = work_ / "access.log";
    if (!freopen(log.c_str(), "a", stderr)) _exit(127);
    const std::string port = std::to_string(port_);
    const std::string served = work_ / "root";
    execl(python.c_str(), python.c_str(), "-m", "http.server", "--bind", "127.0.0.1", "--directory", served.c_str(),
          port.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  pid_ = pid;
  name_ = "python3 http.server";
  return pid_ > 0 && waitForPort();
}

bool WebServer::waitForPort() const {
  bool up = false;
  bool ended = false;
  WaitUntil([&] {
    // Each look uses a new socket, closed again whether or not the connection succeeded.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    up = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    // A child that has ended will not open the port any more, so waiting stops at once instead of
    // running to the timeout. This check also reaps it.
    ended = !up && waitpid(pid_, nullptr, WNOHANG) == pid_;
    return up || ended;
  });
  return up;
}

std::string WebServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + prefix_; }

std::vector<std::string> WebServer::requests() const {
  std::vector<std::string> found;
  std::ifstream log(work_ / "access.log");
  // "... "GET /cd/M1/l1p1.s HTTP/1.1" 200 ..." in both servers' logs.
  for (std::string line; std::getline(log, line);) {
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    // A space and three status digits must follow the closing quote, which takes the line to at
    // least close + 5 characters.
    if (close == std::string::npos || close + 5 > line.size()) continue;
    std::istringstream request(line.substr(open + 1, close - open - 1));
    std::string method, path, protocol;
    // Lines whose quoted part is not a method, a path and an HTTP version are left out.
    if (!(request >> method >> path >> protocol) || protocol.rfind("HTTP/", 0) != 0) continue;
    // The status starts two characters after the quote, past the space: "GET /cd/a.jpg HTTP/1.1"
    // 200 gives GET /cd/a.jpg 200.
    found.push_back(method + " " + path + " " + line.substr(close + 2, 3));
  }
  return found;
}

}  // namespace quenlory::testing
