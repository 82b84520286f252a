/*
 * Computes the host folder for drive C from the environment, then separately creates it with its
 * two nested folders. The first step yields a path and creates nothing; the second refuses an
 * empty path.
 */
#include "platform/posix/drive_map.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/posix/environment.h"
#include "platform/posix/host_names.h"

namespace quenlory::platform::posix {

namespace {

// The folder `name` in `parent` in whatever letter case it has, made when missing.
std::optional<std::string> EnsureFolder(const std::string& parent, const std::string& name) {
  const std::string folder = JoinHostPath(parent, FindNameNoCase(parent, name).value_or(name));
  // mkdir also runs when the name was found, so EEXIST is the usual result for an existing folder.
  // An existing "Windows" is reused instead of getting a "windows" beside it.
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return std::nullopt;
  return folder;
}

}  // namespace

DriveMap DriveMapFromEnvironment() {
  std::string folder = EnvironmentValue("QUENLORY_DRIVE_C").value_or(XdgDataHome() + "/quenlory/drive_c");
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  // Purely textual: "/a/../b/" becomes "/b/", and the loop below drops the final slash.
  if (!ec) folder = absolute.lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return DriveMap{folder};
}

bool PrepareDriveC(const DriveMap& drives) {
  if (drives.driveC.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(drives.driveC, ec);
  if (ec) return false;
  const auto windows = EnsureFolder(drives.driveC, "windows");
  return windows && EnsureFolder(*windows, "fonts");
}

}  // namespace quenlory::platform::posix
