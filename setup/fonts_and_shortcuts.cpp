#include "setup/fonts_and_shortcuts.h"

#include "common/failures.h"
#include "common/folder_text.h"
#include "common/ini.h"
#include "common/text.h"
#include "setup/installer.h"

namespace quenlory::setup {

using common::Step;

namespace {

const std::string kShortcut(kShortcutFile);

// The keyboard-mapped course fonts count as installed when any family's
// name begins with "a01".
bool CourseFontsInstalled(Installer& in) {
  for (const std::string& name : in.platform.systemFolders.installedFontNames())
    if (common::ToLowerAscii(std::string_view(name).substr(0, 3)) == "a01") return true;
  return false;
}

}  // namespace

void InstallFonts(Installer& in) {
  const std::string windows = common::WithTrailingBackslash(in.platform.systemFolders.windowsFolder());
  const std::string own = common::WithTrailingBackslash(in.platform.processes.programFolder());
  platform::FileSystem& fs = in.platform.files;
  bool installed = false;
  Step([&] { installed = CourseFontsInstalled(in); });
  if (installed) return;
  for (std::string_view font : kCourseFonts)
    Step([&] { fs.deleteFile(windows + "fonts\\" + std::string(font)); });
  for (std::string_view font : kCourseFonts)
    Step([&] { fs.copyFile(own + "data\\fonts\\" + std::string(font), windows + "fonts\\" + std::string(font)); });
  // The courseware loads the fonts from there itself: nothing registers
  // them, so no fonts folder is opened (on a desktop it would pop up a file
  // manager, and print errors where there is none).
}

std::optional<std::string> GetSpecialFolderPath(Installer& in, int number) {
  const std::optional<std::string> folder = in.platform.systemFolders.specialFolder(number);
  if (!folder) return std::nullopt;
  return common::StripTerminator(*folder);
}

bool CopyDesktopShortcut(Installer& in) {
  const auto desktop = GetSpecialFolderPath(in, platform::CSIDL_DESKTOP);
  return desktop && in.platform.files.copyFile(kShortcut, *desktop + std::string(kLauncherName));
}

std::optional<std::string> CopyStartMenuShortcut(Installer& in) {
  std::optional<std::string> programs;
  Step([&] { programs = GetSpecialFolderPath(in, platform::CSIDL_PROGRAMS); });
  if (!programs) return std::nullopt;
  const std::string group = *programs + std::string(kProgramGroup);
  const std::string entry = group + std::string(kLauncherName);
  bool copied = false;
  Step([&] { in.platform.files.createFolder(group); });
  Step([&] { copied = in.platform.files.copyFile(kShortcut, entry); });
  if (!copied) return std::nullopt;
  return entry;
}

}  // namespace quenlory::setup
