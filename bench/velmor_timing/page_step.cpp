// The time from the toolbar's "next" to the page's DocumentComplete, against
// a bare QWebEngineView loading the same deciphered page file, in one run.
//
//   QUENLORY_DRIVE_C=DRIVE velmor_page_step [STEPS] [FIRST]
//
// DRIVE holds the demo course laid out as an installed copy
// (course/lay_out_installed.sh). The courseware pages back and forth between
// the first lesson's pages FIRST and FIRST + 1 (1 and 2 unless given) with
// "left" and "right", as the toolbar sends them; the bare view loads the same
// two pages' plain text files in turn. Pages 1 and 2 differ in kind (a wide
// page, then one beside the word card), so each step also lays the window
// out anew; pages 2 and 3 share theirs. Prints each median in milliseconds
// and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QWebEngineView>

#include "bench/velmor_timing/installed_courseware.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "velmor/content/media_names.h"
#include "velmor/content/page_cipher.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/shell/companion_flags.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/velmor_program.h"

using quenlory::bench::Clock;
using quenlory::bench::Median;
using quenlory::bench::Ms;
using quenlory::bench::WaitFor;

int main(int argc, char** argv) {
  using namespace quenlory;
  const int steps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
  const int first = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 4) : 1;
  qt::QtRuntime runtime(argc, argv, qt::QtMediaBackend());
  bench::InstalledCourseware installed(runtime, "velmor_page_step");
  if (!installed.program) return 1;
  velmor::Program* program = installed.program.get();
  platform::FileSystem& files = runtime.services().files;
  const std::string app = "C:\\Quenlory";
  velmor::Form1& lesson = program->Form1.get();
  int documents = 0;
  lesson.WB1.onDocumentComplete = [&](const std::string&) { ++documents; };
  // The first lesson's page FIRST, as a link on the index opens it.
  if (!bench::OpenLessonPage(*program, "le1", first, documents)) return 1;

  std::vector<double> courseware;
  for (int i = 0; i < steps; ++i) {
    const int before = documents;
    const auto start = Clock::now();
    lesson.F1_FSCommand(i % 2 == 0 ? "left" : "right");
    if (!WaitFor([&] { return documents > before; })) return 1;
    courseware.push_back(Ms(start));
  }

  // The same two pages, deciphered once into plain files, in a bare view of
  // the page's size.
  std::vector<QUrl> pages;
  for (int page = 1; page <= 2; ++page) {
    const std::string source =
        velmor::EncipheredPageOf(program->state.PagePaths.at(static_cast<std::size_t>(first + page - 1)));
    const std::string plain = app + "\\M1\\bench" + std::to_string(page) + ".htm";
    velmor::DecryptPage(*program, program->state.CacheM1Folder + "\\" + velmor::FileNameOf(source), plain);
    pages.push_back(QUrl::fromLocalFile(QString::fromStdString(*files.hostPath(plain))));
  }
  QWebEngineView view;
  view.resize(561, 478);
  view.show();
  int loads = 0;
  QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { ++loads; });
  view.load(pages[0]);
  if (!WaitFor([&] { return loads == 1; })) return 1;
  std::vector<double> bare;
  for (int i = 0; i < steps; ++i) {
    const int before = loads;
    const auto start = Clock::now();
    view.load(pages[static_cast<std::size_t>((i + 1) % 2)]);
    if (!WaitFor([&] { return loads > before; })) return 1;
    bare.push_back(Ms(start));
  }
  for (int page = 1; page <= 2; ++page) files.deleteFile(app + "\\M1\\bench" + std::to_string(page) + ".htm");

  const double a = Median(courseware), b = Median(bare);
  std::printf("first_page=%d\nsteps=%d\ncourseware_next_to_document_ms=%.2f\nbare_view_load_ms=%.2f\nratio=%.2f\n", first, steps, a, b,
              b > 0 ? a / b : 0);
  velmor::SaveCompanionFlag(*program, common::kCompanionNothing, true);  // ends the companion
  return 0;
}
