/*
 * Reads environment variables and derives home, XDG and program paths from them, with fixed
 * fallbacks at the end of each chain. The lookups share one function that treats an empty value as
 * unset, so callers have a single missing case to handle.
 */
#include "platform/posix/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace quenlory::platform::posix {

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string HomeFolder() {
  if (auto home = EnvironmentValue("HOME")) return *home;
  // sysconf gives -1 when the system states no limit, hence the fallback size.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when no account matches and then leaves found null. pw_dir points
  // into buffer, so the return copies it into a string before buffer is freed.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/')
    return found->pw_dir;
  return "/";
}

namespace {

std::string XdgFolder(const char* variable, std::string_view fallbackUnderHome) {
  // front() needs a non-empty string, which EnvironmentValue guarantees.
  if (auto value = EnvironmentValue(variable); value && value->front() == '/') return *value;
  std::string home = HomeFolder();
  if (home.size() > 1 && home.back() == '/') home.pop_back();
  // A home of "/" is emptied so that the result is "/.config" and not "//.config".
  if (home == "/") home.clear();
  return home + "/" + std::string(fallbackUnderHome);
}

}  // namespace

std::string XdgConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string XdgDataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string FindProgramOnPath(const std::string& name) {
  const std::string path = EnvironmentValue("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
  std::size_t start = 0;
  // With "<=", a path ending in ':' yields one last empty entry, which is skipped below.
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(start, end - start);
    // An empty entry means the current folder; a launcher must not depend on that.
    if (!folder.empty() && folder.front() == '/') {
      std::string candidate = folder + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return {};
}

}  // namespace quenlory::platform::posix
