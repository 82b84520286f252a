#include "platform/qt/qt_display.h"

#include <algorithm>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/qt_environment.h"

namespace quenlory::qt {

double VirtualScreenScaleFactor(QSize logical, double currentFactor) {
  if (logical.width() <= 0 || logical.height() <= 0 || currentFactor <= 0) return 0;
  const double fit = std::min(static_cast<double>(logical.width()) / kVirtualScreenSize.width(),
                              static_cast<double>(logical.height()) / kVirtualScreenSize.height());
  return currentFactor * fit;
}

void ScaleToVirtualScreen(char* programName) {
  if (!DisplayScalingEnabled()) return;
  bool ok = false;
  double current = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (!ok || current <= 0) current = 1.0;
  double factor = 0;
  {
    // A throw-away application just to read the screen: Qt takes its scale
    // factor once, when the real application starts.
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication probe(argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      factor = VirtualScreenScaleFactor(screen->geometry().size(), current);
  }
  if (factor > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
}

QtDisplay::QtDisplay(QRect screen, bool scaled) : scaled_(scaled) {
  if (scaled) {
    area_ = QRect(QPoint(), kVirtualScreenSize);
    area_.moveCenter(screen.center());
    // Rounding of the scale may leave the screen a pixel short: keep the
    // programs' screen on it.
    area_.moveTopLeft(QPoint(std::max(screen.left(), area_.left()), std::max(screen.top(), area_.top())));
    modes_ = {{640, 480}, {800, 600}};
    current_ = {800, 600};
  } else {
    area_ = screen;
    const auto w = static_cast<std::uint32_t>(screen.width());
    const auto h = static_cast<std::uint32_t>(screen.height());
    for (const VirtualDisplayMode m : {VirtualDisplayMode{640, 480}, VirtualDisplayMode{800, 600}})
      if (m.width < w && m.height <= h) modes_.push_back(m);
    modes_.push_back({w, h});
    current_ = {w, h};
  }
}

QtDisplay QtDisplay::FromPrimaryScreen(bool scaled) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return QtDisplay(screen ? screen->geometry() : QRect(QPoint(), kVirtualScreenSize), scaled);
}

int QtDisplay::screenWidthPixels() { return static_cast<int>(current_.width); }

int QtDisplay::screenHeightPixels() { return static_cast<int>(current_.height); }

bool QtDisplay::enumDisplaySettings(int index, platform::DisplayModeRecord& mode) {
  if (index < 0 || static_cast<std::size_t>(index) >= modes_.size()) return false;
  const VirtualDisplayMode& m = modes_[static_cast<std::size_t>(index)];
  mode.fields = platform::DM_BITSPERPEL | platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT |
                platform::DM_DISPLAYFREQUENCY;
  mode.bitsPerPixel = m.bitsPerPixel;
  mode.pixelWidth = m.width;
  mode.pixelHeight = m.height;
  mode.frequency = m.frequency;
  return true;
}

long QtDisplay::changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) {
  const auto named = [&](std::uint32_t field) { return (mode.fields & field) != 0; };
  long result = platform::DISP_CHANGE_BADMODE;
  if (named(platform::DM_PELSWIDTH) && named(platform::DM_PELSHEIGHT)) {
    const auto it = std::find_if(modes_.begin(), modes_.end(), [&](const VirtualDisplayMode& m) {
      return m.width == mode.pixelWidth && m.height == mode.pixelHeight;
    });
    if (it != modes_.end()) {
      current_ = *it;
      result = platform::DISP_CHANGE_SUCCESSFUL;
    }
  }
  changes_.push_back({mode, flags, result});
  return result;
}

}  // namespace quenlory::qt
