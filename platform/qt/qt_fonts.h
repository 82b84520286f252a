// Fonts: the programs name fonts by family and point size, as Windows does at
// 96 dots an inch; the course's own fonts come from font files on disk.
#pragma once

#include <string>

#include <QFont>

#include "platform/api/ui/toolkit.h"

namespace quenlory::platform {
class FileSystem;
class SystemFolders;
}  // namespace quenlory::platform

namespace quenlory::qt {

// The font at the pixel size Windows gives it at 96 dpi (8.25 points: 11
// pixels), whatever the screen's own resolution says, times a window's
// design scale (design_scale.h), rounded down.
QFont ToQFont(const ui::FontSpec& font);
QFont ToQFont(const std::string& name, double size, bool bold, double scale = 1.0);

// The font of the programs' buttons, check boxes and frame captions.
QFont SystemFont(double scale = 1.0);

// Makes every font file (.ttf, .otf, .ttc, .fon) in the folder (a Windows
// path) available to the program; returns how many loaded.
int AddFontFolder(platform::FileSystem& files, const std::string& folder);

// The fonts the programs install into the Windows folder's "fonts", and, as
// a fallback, those the program carries in its "Data\Fonts".
void LoadProgramFonts(platform::FileSystem& files, platform::SystemFolders& folders, const std::string& programFolder);

}  // namespace quenlory::qt
