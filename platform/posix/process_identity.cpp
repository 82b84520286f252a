#include "platform/posix/process_identity.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace quenlory::platform::posix {

namespace {

// Field 22 of /proc/PID/stat: "pid (name) state ppid ..."; the name may hold
// blanks and parentheses, so the fields are counted from its last ')'.
std::optional<std::string> StartTimeOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  // After the name: state is field 3, the start time field 22.
  for (int i = 3; i <= 22; ++i)
    if (!(fields >> field)) return std::nullopt;
  if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return field;
}

}  // namespace

std::optional<std::string> IdentityOfProcess(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  const std::optional<std::string> start = StartTimeOf(pid);
  if (!start) return std::nullopt;
  return std::to_string(pid) + "." + *start;
}

// Read once a process (a page step writes three files naming it); a forked
// child has its own number and so its own identity.
std::string OwnProcessIdentity() {
  thread_local pid_t known = 0;
  thread_local std::string identity;
  const pid_t pid = getpid();
  if (pid != known) {
    identity = IdentityOfProcess(pid).value_or(std::to_string(pid));
    known = pid;
  }
  return identity;
}

bool IdentityRunning(const std::string& identity) {
  const std::size_t dot = identity.find('.');
  if (dot == std::string::npos || dot == 0) return false;
  pid_t pid = 0;
  const char* end = identity.data() + dot;
  const auto [ptr, ec] = std::from_chars(identity.data(), end, pid);
  if (ec != std::errc() || ptr != end || pid <= 0) return false;
  const std::optional<std::string> now = IdentityOfProcess(pid);
  return now && *now == identity;
}

}  // namespace quenlory::platform::posix
