#include "platform/qt/qt_display.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/qt_environment.h"
#include "platform/qt/x11_screen_size.h"

namespace quenlory::qt {

double VirtualScreenScaleFactor(QSize logical, double currentFactor) {
  if (logical.width() <= 0 || logical.height() <= 0 || currentFactor <= 0) return 0;
  const double fit = std::min(static_cast<double>(logical.width()) / kVirtualScreenSize.width(),
                              static_cast<double>(logical.height()) / kVirtualScreenSize.height());
  return currentFactor * fit;
}

std::shared_ptr<void> ScaleToVirtualScreen(char* programName) {
  std::shared_ptr<void> x11Connection;
  if (!DisplayScalingEnabled()) return x11Connection;
  bool ok = false;
  double current = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (!ok || current <= 0) current = 1.0;
  double factor = 0;
  if (const std::optional<ScreenSize> x11 = X11PrimaryScreenSize(x11Connection)) {
    // Device pixels on X are Qt's logical pixels at a scale of 1.
    factor = VirtualScreenScaleFactor(QSize(x11->width, x11->height), 1.0);
  } else {
    // A throw-away application just to read the screen: Qt takes its scale
    // factor once, when the real application starts.
    static char fallbackName[] = "quenlory";
    int argc = 1;
    char* argv[] = {programName ? programName : fallbackName, nullptr};
    QGuiApplication probe(argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      factor = VirtualScreenScaleFactor(screen->geometry().size(), current);
  }
  if (factor > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
  return x11Connection;
}

namespace {

// The modes the programs may switch among: 640 x 480 and 800 x 600 where
// they fit, and the screen's own size.
std::vector<platform::DisplayMode> ModesOf(QSize screen) {
  const auto w = static_cast<std::uint32_t>(screen.width());
  const auto h = static_cast<std::uint32_t>(screen.height());
  std::vector<platform::DisplayMode> modes;
  for (const platform::DisplayMode m : {platform::DisplayMode{640, 480}, platform::DisplayMode{800, 600}})
    if (m.width <= w && m.height <= h && !(m.width == w && m.height == h)) modes.push_back(m);
  modes.push_back({w, h});
  return modes;
}

}  // namespace

QtDisplay::QtDisplay(QRect screen, bool scaled)
    : area_(scaled ? QRect(QPoint(), kVirtualScreenSize) : screen),
      scaled_(scaled),
      table_(ModesOf(area_.size()), platform::DisplayMode{static_cast<std::uint32_t>(area_.width()),
                                                          static_cast<std::uint32_t>(area_.height())}) {
  if (!scaled) return;
  area_.moveCenter(screen.center());
  // Rounding of the scale may leave the screen a pixel short: keep the
  // programs' screen on it.
  area_.moveTopLeft(QPoint(std::max(screen.left(), area_.left()), std::max(screen.top(), area_.top())));
}

QtDisplay QtDisplay::FromPrimaryScreen(bool scaled) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return QtDisplay(screen ? screen->geometry() : QRect(QPoint(), kVirtualScreenSize), scaled);
}

int QtDisplay::screenWidthPixels() { return static_cast<int>(table_.current().width); }

int QtDisplay::screenHeightPixels() { return static_cast<int>(table_.current().height); }

bool QtDisplay::enumDisplaySettings(int index, platform::DisplayModeRecord& mode) {
  return table_.enumerate(index, mode);
}

long QtDisplay::changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) {
  return table_.change(mode, flags);
}

}  // namespace quenlory::qt
