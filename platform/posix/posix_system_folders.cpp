/*
 * Answers questions about Windows folders from their counterparts on the host. Host paths are
 * built from the home, configuration and data folders given at construction, then translated by
 * the file system object. A special folder is returned only if that object finds it under its
 * translated name. Font names come from the host's font families, with the translated fonts folder
 * as an extra source.
 */
#include "platform/posix/posix_system_folders.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "common/codepage.h"
#include "platform/posix/environment.h"
#include "platform/posix/font_families.h"
#include "platform/posix/host_files.h"
#include "platform/posix/host_names.h"
#include "platform/posix/xdg_user_dirs.h"

namespace quenlory::platform::posix {

namespace {

constexpr char kWindowsFolder[] = "C:\\windows";
constexpr std::uint64_t kMaxUserDirsBytes = 64u * 1024u;

}  // namespace

DesktopFolders DesktopFoldersFromEnvironment() { return {HomeFolder(), XdgConfigHome(), XdgDataHome()}; }

PosixSystemFolders::PosixSystemFolders(FileSystem& files, DesktopFolders folders)
    : files_(files), folders_(std::move(folders)) {}

std::string PosixSystemFolders::windowsFolder() { return kWindowsFolder; }

// A missing desktop is not made (it is the user's); the applications folder
// is, as the shell makes its Programs folder.
std::optional<std::string> PosixSystemFolders::specialFolder(int csidl) {
  if (csidl == CSIDL_DESKTOP) {
    const HostFileRead dirs = ReadHostFile(JoinHostPath(folders_.configHome, "user-dirs.dirs"), kMaxUserDirsBytes);
    std::optional<std::string> desktop;
    // An unreadable file or a missing entry leaves desktop empty, and the path below falls back to
    // "Desktop" in the home folder.
    if (dirs.status == HostFileRead::Ok) desktop = ParseUserDir(dirs.bytes, "XDG_DESKTOP_DIR", folders_.home);
    const std::string folder = files_.windowsPath(desktop.value_or(JoinHostPath(folders_.home, "Desktop")));
    if (!files_.folderExists(folder)) return std::nullopt;
    return folder;
  }
  if (csidl == CSIDL_PROGRAMS) {
    const std::string applications = JoinHostPath(folders_.dataHome, "applications");
    std::error_code error;
    // The error is not examined, because the folder test below decides: a folder that already
    // exists is as good as a new one.
    std::filesystem::create_directories(applications, error);
    const std::string folder = files_.windowsPath(applications);
    if (!files_.folderExists(folder)) return std::nullopt;
    return folder;
  }
  return std::nullopt;
}

std::vector<std::string> PosixSystemFolders::installedFontNames() {
  const std::string fonts = files_.hostPath(std::string(kWindowsFolder) + "\\fonts").value_or("");
  // The set sorts the names and drops duplicates, including families that become equal only
  // through the conversion.
  std::set<std::string> names;
  for (const std::string& family : FontFamilies(fonts)) names.insert(common::Utf8ToCp1256(family));
  return {names.begin(), names.end()};
}

}  // namespace quenlory::platform::posix
