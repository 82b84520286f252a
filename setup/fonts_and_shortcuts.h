// The installer's steps outside the install folder: the course fonts into the
// Windows folder's fonts, the launcher onto the desktop and into the menu.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quenlory::setup {

struct Installer;

// In the order they are deleted and copied. There is no a06 or a07.
inline constexpr std::array<std::string_view, 10> kCourseFonts{
    "a01.ttf", "a02.ttf",   "a03.ttf",   "a04.ttf",     "a05.ttf",
    "a08.ttf", "Sarvo.ttf", "trado.ttf", "tradbdo.ttf", "tradbsbd.ttf",
};

// The name the launcher shows; the installer writes the launcher itself, never
// installing a shortcut or script from the CD.
inline constexpr std::string_view kCourseName = "Tavenmoor 4";
inline constexpr std::string_view kLauncherName = "\\Velmor.desktop";
inline constexpr std::string_view kProgramGroup = "\\Tavenmoor";
// The installed program and its picture, which the launcher names.
inline constexpr std::string_view kInstalledProgram = "C:\\Quenlory\\Velmor.exe";
inline constexpr std::string_view kInstalledIcon = "C:\\Quenlory\\Data\\velmor.png";

void InstallFonts(Installer& in);
// The shell special folder of that number; std::nullopt when it is not found.
std::optional<std::string> GetSpecialFolderPath(Installer& in, int number);
// The launcher's text; std::nullopt when the path cannot be in a desktop entry.
std::optional<std::string> LauncherText(Installer& in);
// Whether the desktop was found and the launcher written there.
bool PlaceDesktopLauncher(Installer& in, const std::string& launcher);
// The menu entry's path, once written.
std::optional<std::string> PlaceMenuLauncher(Installer& in, const std::string& launcher);

}  // namespace quenlory::setup
