#include "platform/qt/qt_runtime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_end_signals.h"
#include "platform/qt/qt_environment.h"
#include "platform/qt/qt_fonts.h"

namespace quenlory::qt {
namespace {

// Qt aborts with a core dump when it finds no display; a program started
// over ssh or from a console says so in one line instead.
void EndWithoutDisplay(const char* programPath) {
  if (DisplayAvailable()) return;
  const std::string name = programPath ? std::filesystem::path(programPath).filename().string() : "quenlory";
  std::fprintf(stderr,
               "%s: no display found (DISPLAY and WAYLAND_DISPLAY are not set); run it on a desktop, "
               "or without one under xvfb-run (xvfb-run -a %s).\n",
               name.c_str(), programPath ? programPath : name.c_str());
  std::exit(1);
}

// Everything Qt must know before its application exists, then the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const MediaBackend& media) {
  EndWithoutDisplay(argc > 0 ? argv[0] : nullptr);
  if (media.beforeApplication) media.beforeApplication();
  const std::shared_ptr<void> screenLook = ScaleToVirtualScreen(argc > 0 ? argv[0] : nullptr);
  auto app = std::make_unique<QApplication>(argc, argv);
  // Programs end through endProgram, or when the user closes the last window.
  QApplication::setQuitOnLastWindowClosed(false);
  return app;
}

bool AnyWindowOnScreen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) return true;
  return false;
}

// The picture is written beside its name and renamed, so that whoever waits
// for the file never reads half of it.
void SaveWhole(const QImage& image, const QString& file) {
  const QString part = file + ".part";
  if (!image.save(part, "PNG")) return;
  QFile::remove(file);
  QFile::rename(part, file);
}

}  // namespace

QtRuntime::QtRuntime(int& argc, char** argv, MediaBackend media)
    : app_(StartApplication(argc, argv, media)),
      display_(QtDisplay::FromPrimaryScreen(DisplayScalingEnabled())),
      toolkit_(services_.files, display_, media),
      platform_{services_.files,
                services_.processes,
                services_.userSettings,
                services_.http,
                display_,
                services_.systemFolders,
                toolkit_} {
  const std::string programFolder = services_.files.windowsPath(QCoreApplication::applicationDirPath().toStdString());
  LoadProgramFonts(services_.files, services_.systemFolders, programFolder);
}

void QtRuntime::onEndSignal(std::function<void()> onEndRequest) {
  // A download under way runs the event loop while it waits, so the request arrives
  // there: it and every later download end at once instead of holding the exit up.
  endSignals_ = std::make_unique<EndSignals>([this, onEndRequest = std::move(onEndRequest)] {
    services_.http.cancelAll();
    onEndRequest();
  });
}

QtRuntime::~QtRuntime() {
  endSignals_.reset();
  // Widgets of unloaded windows wait for the event loop to delete them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int QtRuntime::exec() {
  if (const auto shot = ScreenshotFromEnvironment()) {
    // The delay runs from the first window on the screen, not from the start,
    // so a slow start does not give a picture of an empty screen.
    auto* wait = new QTimer(app_.get());
    QObject::connect(wait, &QTimer::timeout, app_.get(), [this, wait, shot = *shot] {
      if (!AnyWindowOnScreen()) return;
      wait->deleteLater();
      QTimer::singleShot(shot.afterMs, app_.get(), [this, file = shot.file] { SaveWhole(grabScreen(), file); });
    });
    wait->start(20);
  }
  if (QuitWhenShown()) {
    auto* poll = new QTimer(app_.get());
    QObject::connect(poll, &QTimer::timeout, app_.get(), [] {
      if (AnyWindowOnScreen()) QCoreApplication::exit(0);
    });
    poll->start(1);
  }
  if (toolkit_.endRequested()) return 0;
  return QApplication::exec();
}

QImage QtRuntime::grabScreen() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = display_.area();
  return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

}  // namespace quenlory::qt
