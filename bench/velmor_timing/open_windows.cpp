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

#include "bench/velmor_timing/installed_courseware.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/session/companion_flags.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/velmor_program.h"

using quenlory::bench::WaitFor;

int main(int argc, char** argv) {
  using namespace quenlory;
  const int quitAfterMs = argc > 1 ? std::atoi(argv[1]) : 10000;
  QElapsedTimer sinceStart;
  sinceStart.start();
  qt::QtRuntime runtime(argc, argv, qt::QtMediaBackend());
  bench::InstalledCourseware installed(runtime, "velmor_open_windows");
  if (!installed.program) return 1;
  velmor::Program* program = installed.program.get();
  int lessonPages = 0;
  if (!bench::OpenIndex(*program)) return 1;
  // The first lesson's link on the index.
  bench::CountDocuments(program->Form1->WB1, lessonPages);
  if (!bench::OpenLessonPage(*program, "le1", 1, lessonPages)) return 1;
  program->Form1->F1_FSCommand("menu");
  std::printf("open: title, index, lesson, menu after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
  std::fflush(stdout);

  WaitFor([&] { return sinceStart.elapsed() >= quitAfterMs; }, quitAfterMs);
  velmor::SaveCompanionFlag(*program, common::kCompanionNothing, true);  // ends the companion
  return 0;
}
