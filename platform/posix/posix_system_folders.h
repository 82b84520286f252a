// The Windows folder, the desktop's special folders and the installed fonts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/file_system.h"
#include "platform/api/system_folders.h"

namespace quenlory::platform::posix {

// The host folders the special folders are found from.
struct DesktopFolders {
  std::string home;
  std::string configHome;  // holds user-dirs.dirs
  std::string dataHome;    // holds applications/
};

// $HOME, $XDG_CONFIG_HOME and $XDG_DATA_HOME with their defaults.
DesktopFolders DesktopFoldersFromEnvironment();

class PosixSystemFolders final : public SystemFolders {
 public:
  // Paths are translated by `files`, which must outlive this.
  PosixSystemFolders(FileSystem& files, DesktopFolders folders);

  std::string windowsFolder() override;
  // 0: the XDG desktop folder (user-dirs.dirs, else ~/Desktop); 2: the
  // applications menu folder (<data home>/applications). Others: none.
  std::optional<std::string> specialFolder(int csidl) override;
  // fontconfig's families and those of the files in C:\windows\fonts.
  std::vector<std::string> installedFontNames() override;

 private:
  FileSystem& files_;
  DesktopFolders folders_;
};

}  // namespace quenlory::platform::posix
