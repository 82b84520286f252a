#include "bench/velmor_timing/installed_courseware.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/qt/qt_fonts.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/velmor_program.h"

namespace quenlory::bench {

namespace {
constexpr const char* kApp = "C:\\Quenlory";
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

InstalledCourseware::InstalledCourseware(qt::QtRuntime& runtime, const char* driver) {
  platform::FileSystem& files = runtime.services().files;
  const std::string app = kApp;
  const auto appHost = files.hostPath(app);
  if (!appHost || !files.fileExists(app + "\\Velmor.exe")) {
    std::fprintf(stderr, "%s: no installed course in QUENLORY_DRIVE_C\n", driver);
    return;
  }
  launcher.emplace(files, platform::posix::LauncherSetup{*appHost, ""});
  platform.emplace(platform::Platform{files, *launcher, runtime.services().userSettings, runtime.services().http,
                                      runtime.display(), runtime.services().systemFolders, runtime.toolkit()});
  qt::AddFontFolder(files, app + "\\Data\\Fonts");
  program = velmor::StartVelmor(*platform);
}

bool OpenLessonPage(velmor::Program& program, const char* lessonLink, int page, const int& documents) {
  const int before = documents;
  velmor::LoadLessonManifest(program, lessonLink);
  program.state.CurrentPage = page;
  velmor::OpenCurrentPage(program);
  return WaitFor([&] { return documents > before; });
}

}  // namespace quenlory::bench
