/*
 * Installs the course fonts and places launchers on the desktop and in the menu. InstallFonts
 * works alone and leaves early when the fonts are already there. For the launchers, LauncherText
 * makes one text, which PlaceDesktopLauncher and PlaceMenuLauncher each write into the special
 * folder they look up. LauncherText names the picture only if its file exists, so it has to run
 * after the copy.
 */
#include "setup/fonts_and_shortcuts.h"

#include "common/failures.h"
#include "common/folder_text.h"
#include "common/ini.h"
#include "common/text.h"
#include "setup/desktop_entry.h"
#include "setup/file_steps.h"
#include "setup/installer.h"

namespace quenlory::setup {

using common::Step;

namespace {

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
  const std::string own =
      common::WithTrailingBackslash(CdFolder(in.platform.files, in.platform.processes.programFolder()));
  platform::FileSystem& fs = in.platform.files;
  // Starts as false, so fonts are copied when the list of installed ones cannot be read.
  bool installed = false;
  Step([&] { installed = CourseFontsInstalled(in); });
  if (installed) return;
  // Old copies go first, each in a Step of its own, so one font that cannot be deleted or copied
  // does not hold up the others.
  for (std::string_view font : kCourseFonts) Step([&] { fs.deleteFile(windows + "fonts\\" + std::string(font)); });
  for (std::string_view font : kCourseFonts)
    Step([&] { fs.copyFile(own + "data\\fonts\\" + std::string(font), windows + "fonts\\" + std::string(font)); });
  // The courseware loads the fonts itself, so no fonts folder is opened (it
  // would pop up a file manager, or print errors where there is none).
}

std::optional<std::string> GetSpecialFolderPath(Installer& in, int number) {
  const std::optional<std::string> folder = in.platform.systemFolders.specialFolder(number);
  if (!folder) return std::nullopt;
  return common::StripTerminator(*folder);
}

std::optional<std::string> LauncherText(Installer& in) {
  platform::FileSystem& fs = in.platform.files;
  const std::optional<std::string> program = fs.hostPath(std::string(kInstalledProgram));
  if (!program) return std::nullopt;
  Launcher launcher{.name = std::string(kCourseName), .program = *program, .icon = std::nullopt};
  if (fs.fileExists(std::string(kInstalledIcon))) launcher.icon = fs.hostPath(std::string(kInstalledIcon));
  return DesktopEntryText(launcher);
}

namespace {

// Replaced whole and made runnable: desktops start only a runnable launcher.
bool WriteLauncher(platform::FileSystem& fs, const std::string& path, const std::string& launcher) {
  if (!fs.replaceFile(path, launcher)) return false;
  // A launcher that is written but cannot be made runnable still counts as placed, so this result
  // is not passed on.
  Step([&] { fs.makeExecutable(path); });
  return true;
}

}  // namespace

bool PlaceDesktopLauncher(Installer& in, const std::string& launcher) {
  const auto desktop = GetSpecialFolderPath(in, platform::CSIDL_DESKTOP);
  // No separator is added, since kLauncherName begins with its own backslash.
  return desktop && WriteLauncher(in.platform.files, *desktop + std::string(kLauncherName), launcher);
}

std::optional<std::string> PlaceMenuLauncher(Installer& in, const std::string& launcher) {
  std::optional<std::string> programs;
  Step([&] { programs = GetSpecialFolderPath(in, platform::CSIDL_PROGRAMS); });
  if (!programs) return std::nullopt;
  const std::string group = *programs + std::string(kProgramGroup);
  const std::string entry = group + std::string(kLauncherName);
  bool written = false;
  // The result is not looked at, as the group may exist already; whether the launcher could be
  // written inside it decides.
  Step([&] { in.platform.files.createFolder(group); });
  Step([&] { written = WriteLauncher(in.platform.files, entry, launcher); });
  if (!written) return std::nullopt;
  return entry;
}

}  // namespace quenlory::setup
