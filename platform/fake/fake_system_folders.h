// The Windows folder, special folders and installed fonts, as a test sets them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/system_folders.h"

namespace quenlory::fake {

class FakeSystemFolders final : public platform::SystemFolders {
 public:
  std::string windowsFolder() override { return windowsFolder_; }
  std::optional<std::string> specialFolder(int csidl) override;
  std::vector<std::string> installedFontNames() override { return fontNames_; }

  void setWindowsFolder(std::string folder) { windowsFolder_ = std::move(folder); }
  // std::nullopt: the desktop has no such folder.
  void setSpecialFolder(int csidl, std::optional<std::string> folder);
  void setFontNames(std::vector<std::string> names) { fontNames_ = std::move(names); }

 private:
  std::string windowsFolder_ = "C:\\windows";
  std::map<int, std::string> specialFolders_{
      {platform::CSIDL_DESKTOP, "C:\\users\\learner\\Desktop"},
      {platform::CSIDL_PROGRAMS, "C:\\users\\learner\\Start Menu\\Programs"},
  };
  std::vector<std::string> fontNames_;
};

}  // namespace quenlory::fake
