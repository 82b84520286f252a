// What a program's main() makes first: the Qt application with its display
// scaling (and web engine switches with media), its fonts and the platform bundle.
#pragma once

#include <functional>
#include <memory>

#include <QImage>

#include "platform/api/platform.h"
#include "platform/posix/posix_platform.h"
#include "platform/qt/media_backend.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_toolkit.h"

class QApplication;

namespace quenlory::qt {
class EndSignals;
}

namespace quenlory::qt {

class QtRuntime {
 public:
  // Without a media backend the program has no browsers, movies or sound
  // (media_backend.h).
  QtRuntime(int& argc, char** argv, MediaBackend media = {});
  QtRuntime(const QtRuntime&) = delete;
  QtRuntime& operator=(const QtRuntime&) = delete;
  ~QtRuntime();

  platform::Platform& platform() { return platform_; }
  platform::posix::PosixServices& services() { return services_; }
  QtToolkit& toolkit() { return toolkit_; }
  QtDisplay& display() { return display_; }

  // Runs the event loop until the program ends; its exit status. Takes the
  // screenshot the environment asks for (qt_environment.h).
  int exec();
  // SIGTERM and SIGINT call `onEndRequest` on the event loop instead of
  // ending the process (qt_end_signals.h): the program runs its own exit.
  // Every download of the run is cancelled first (HttpClient::cancelAll).
  void onEndSignal(std::function<void()> onEndRequest);
  // A picture of the programs' screen, every window on it.
  QImage grabScreen() const;

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<EndSignals> endSignals_;
  platform::posix::PosixServices services_;
  QtDisplay display_;
  QtToolkit toolkit_;
  platform::Platform platform_;
};

}  // namespace quenlory::qt
