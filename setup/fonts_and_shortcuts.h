// The installer's steps outside the install folder: the course fonts into the
// Windows folder's fonts, the shortcut onto the desktop and into the menu.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quenlory::setup {

struct Installer;

// In the order they are deleted and copied. There is no a06 or a07.
inline constexpr std::array<std::string_view, 10> kCourseFonts{
    "a01.ttf", "a02.ttf", "a03.ttf", "a04.ttf", "a05.ttf",
    "a08.ttf", "Sarvo.ttf", "trado.ttf", "tradbdo.ttf", "tradbsbd.ttf",
};

// The ready-made shortcut the course brings (a freedesktop desktop entry
// that its batch file has pointed at the installed program), and the name
// desktops look for launchers under.
inline constexpr std::string_view kShortcutFile = "C:\\Quenlory\\Velmor.lnk";
inline constexpr std::string_view kLauncherName = "\\Velmor.desktop";
inline constexpr std::string_view kProgramGroup = "\\Tavenmoor";

void InstallFonts(Installer& in);
// The shell special folder of that number; std::nullopt when it is not found.
std::optional<std::string> GetSpecialFolderPath(Installer& in, int number);
// Whether the desktop was found and the shortcut copied there.
bool CopyDesktopShortcut(Installer& in);
// The menu entry's path, once copied.
std::optional<std::string> CopyStartMenuShortcut(Installer& in);

}  // namespace quenlory::setup
