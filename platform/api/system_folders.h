// The Windows folder, the shell's special folders and the installed fonts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quenlory::platform {

inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_PROGRAMS = 2;

class SystemFolders {
 public:
  virtual ~SystemFolders() = default;
  // "C:\windows": its "fonts" folder holds the fonts the programs install.
  virtual std::string windowsFolder() = 0;
  // A shell special folder by number, as a Windows path; std::nullopt if none.
  virtual std::optional<std::string> specialFolder(int csidl) = 0;
  // Families of the user's fonts, the Windows folder's included.
  virtual std::vector<std::string> installedFontNames() = 0;
};

}  // namespace quenlory::platform
