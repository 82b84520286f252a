#include "platform/qt/qt_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QFontDatabase>
#include <QString>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "platform/api/system_folders.h"

namespace quenlory::qt {
namespace {

constexpr double kWindowsDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;
// A course's fonts are a few hundred KiB each; the largest system fonts
// (CJK collections) some 20 MiB. A larger file is not loaded.
constexpr std::uint64_t kMaxFontBytes = 32 * 1024 * 1024;

bool IsFontFile(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string_view ext = std::string_view(name).substr(dot);
  return common::EqualsNoCase(ext, ".ttf") || common::EqualsNoCase(ext, ".otf") || common::EqualsNoCase(ext, ".ttc") ||
         common::EqualsNoCase(ext, ".fon");
}

std::string WithBackslash(std::string folder) {
  // A root such as "C:\" keeps its single backslash, and an empty folder stays empty.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

}  // namespace

QFont ToQFont(const std::string& name, double size, bool bold, double scale) {
  QFont font(QString::fromStdString(name));
  const double designPixels = std::round(size * kWindowsDotsPerInch / kPointsPerInch);
  // Scaled, a font is rounded down, never up: a label the design made just
  // wide enough for its text holds it at every scale.
  const double pixels = scale == 1.0 ? designPixels : std::floor(designPixels * scale + 1e-9);
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  font.setBold(bold);
  return font;
}

QFont ToQFont(const ui::FontSpec& font) { return ToQFont(font.name, font.size, font.bold); }

QFont SystemFont(double scale) { return ToQFont("MS Sans Serif", 8.25, false, scale); }

int AddFontFolder(platform::FileSystem& files, const std::string& folder) {
  int loaded = 0;
  const std::string prefix = WithBackslash(folder);
  for (const std::string& name : files.listFiles(folder)) {
    if (!IsFontFile(name)) continue;
    // Read as every course file is (a regular file, no link out, bounded),
    // never opened by Qt from its path.
    const std::optional<std::string> bytes = files.readFile(prefix + name, kMaxFontBytes);
    if (bytes && QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(*bytes)) >= 0) ++loaded;
  }
  return loaded;
}

void LoadProgramFonts(platform::FileSystem& files, platform::SystemFolders& folders, const std::string& programFolder) {
  AddFontFolder(files, WithBackslash(folders.windowsFolder()) + "fonts");
  AddFontFolder(files, WithBackslash(programFolder) + "Data\\Fonts");
}

}  // namespace quenlory::qt
