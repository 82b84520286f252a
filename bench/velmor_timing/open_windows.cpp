// The courseware with its windows open, for measuring its memory against a
// bare web view showing the same lesson page:
//
//   QUENLORY_DRIVE_C=DRIVE bench/qt_startup/tree_rss.sh 8 velmor_open_windows 10000
//   bench/qt_startup/tree_rss.sh 8 bare_web_view PAGE.htm --quit-after-ms 10000
//
// DRIVE holds the demo course laid out as an installed copy
// (course/lay_out_installed.sh); PAGE.htm is the first lesson's first page
// deciphered (zuq decipher). The courseware shows its title screen, opens the
// lesson index from it, the first lesson's first page from the index and the
// menu from the lesson's toolbar, as a learner would, then stays until
// QUIT_AFTER_MS from its start.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/posix/posix_processes.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_runtime.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/shell/companion_flags.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/velmor_program.h"

namespace {

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Counts a browser's documents, its own handler still running first.
void CountDocuments(quenlory::ui::Browser& browser, int& documents) {
  auto own = browser.onDocumentComplete;
  browser.onDocumentComplete = [own, &documents](const std::string& address) {
    if (own) own(address);
    ++documents;
  };
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quenlory;
  const int quitAfterMs = argc > 1 ? std::atoi(argv[1]) : 10000;
  QElapsedTimer sinceStart;
  sinceStart.start();
  qt::QtRuntime runtime(argc, argv);
  platform::FileSystem& files = runtime.services().files;
  const std::string app = "C:\\Quenlory";
  const auto appHost = files.hostPath(app);
  if (!appHost || !files.fileExists(app + "\\Velmor.exe")) {
    std::fprintf(stderr, "velmor_open_windows: no installed course in QUENLORY_DRIVE_C\n");
    return 1;
  }
  platform::posix::PosixProcessLauncher launcher(files, {*appHost, ""});
  platform::Platform platform{files,
                              launcher,
                              runtime.services().userSettings,
                              runtime.services().http,
                              runtime.display(),
                              runtime.services().systemFolders,
                              runtime.toolkit()};
  qt::AddFontFolder(files, app + "\\Data\\Fonts");

  auto program = velmor::StartVelmor(platform);
  int indexPages = 0;
  int lessonPages = 0;
  // The title's "open", as its movie sends it; the index loads on its first showing.
  program->Form4->Flash1_FSCommand("open");
  CountDocuments(program->Form3->WB1, indexPages);
  program->Form4->Timer1_Timer();
  if (!WaitFor([&] { return indexPages > 0; })) return 1;
  // The first lesson's link on the index.
  CountDocuments(program->Form1->WB1, lessonPages);
  velmor::LoadLessonManifest(*program, "le1");
  program->state.CurrentPage = 1;
  velmor::OpenCurrentPage(*program);
  if (!WaitFor([&] { return lessonPages > 0; })) return 1;
  program->Form1->F1_FSCommand("menu");
  std::printf("open: title, index, lesson, menu after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
  std::fflush(stdout);

  WaitFor([&] { return sinceStart.elapsed() >= quitAfterMs; }, quitAfterMs);
  velmor::SaveCompanionFlag(*program, common::kCompanionNothing, true);  // ends the companion
  return 0;
}
