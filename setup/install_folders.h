// The install folder and the folders copied into it from the installer's.
#pragma once

#include <array>
#include <string_view>

namespace quenlory::setup {

inline constexpr std::string_view kInstallFolder = "C:\\Quenlory";

struct InstallFolder {
  std::string_view target;
  std::string_view sourceSuffix;  // appended to the installer's folder without its trailing "\"
};

// Only a source's own files are copied; a subfolder needs a row of its own.
inline constexpr std::array<InstallFolder, 14> kInstallFolders{{
    {"C:\\Quenlory", ""},
    {"C:\\Quenlory\\Data", "\\Data"},
    {"C:\\Quenlory\\Data\\Fonts", "\\Data\\Fonts"},
    {"C:\\Quenlory\\Data\\L1", "\\Data\\L1"},
    {"C:\\Quenlory\\Data\\Register", "\\Data\\Register"},
    {"C:\\Quenlory\\M1", "\\M1"},
    {"C:\\Quenlory\\Images", "\\Images"},
    {"C:\\Quenlory\\Exp", "\\Exp"},
    {"C:\\Quenlory\\Eng", "\\Eng"},
    {"C:\\Quenlory\\Help", "\\Help"},
    {"C:\\Quenlory\\Help\\Images", "\\Help\\Images"},
    {"C:\\Quenlory\\Data\\New", "\\Data\\New"},
    {"C:\\Quenlory\\Data\\New\\sounds", "\\Data\\New\\sounds"},
    {"C:\\Quenlory\\Data\\New\\images", "\\Data\\New\\images"},
}};

}  // namespace quenlory::setup
