// The time from a click on a page's exercise link to the board on the screen
// with its rows, against the toolbar's "next" to DocumentComplete for the
// same page, in one run.
//
//   QUENLORY_DRIVE_C=DRIVE velmor_exercise_open [STEPS]
//
// DRIVE holds the demo course laid out as an installed copy
// (course/lay_out_installed.sh). Each step pages from the first lesson's
// page 4 to its exercise page 5 with "left" (timed to DocumentComplete),
// clicks the page's exercise link in the page itself (timed to the board's
// window exposed, its rows laid out), closes the board with "Exit" and
// pages back. Prints each median in milliseconds and their ratio.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

#include "bench/velmor_timing/installed_courseware.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/qt_window.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/session/companion_flags.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program.h"
#include "velmor/shell/velmor_program.h"

using quenlory::bench::Clock;
using quenlory::bench::Median;
using quenlory::bench::Ms;
using quenlory::bench::WaitFor;

int main(int argc, char** argv) {
  using namespace quenlory;
  const int steps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
  qt::QtRuntime runtime(argc, argv, qt::QtMediaBackend());
  bench::InstalledCourseware installed(runtime, "velmor_exercise_open");
  if (!installed.program) return 1;
  velmor::Program* program = installed.program.get();
  velmor::Form1& lesson = program->Form1.get();
  int documents = 0;
  lesson.WB1.onDocumentComplete = [&](const std::string&) { ++documents; };
  if (!bench::OpenIndex(*program)) return 1;
  if (!bench::OpenLessonPage(*program, "le1", 4, documents)) return 1;
  auto* view = dynamic_cast<QWebEngineView*>(
      dynamic_cast<qt::QtWindowPeer&>(lesson.window.peer()).widget()->findChild<QWidget*>("WB1"));
  if (!view) return 1;

  // Watches, inside the board's modal showing, for its window on the screen.
  Clock::time_point clicked;
  double shownAfter = -1;
  QTimer watch;
  watch.setInterval(1);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!program->FrmSpecial.loaded()) return;
    velmor::FrmSpecial& board = program->FrmSpecial.get();
    QWidget* widget = dynamic_cast<qt::QtWindowPeer&>(board.window.peer()).widget();
    if (!widget || !widget->windowHandle() || !widget->windowHandle()->isExposed() || board.rowCount() == 0) return;
    shownAfter = Ms(clicked);
    watch.stop();
    board.Flash1_FSCommand("Exit");
  });

  std::vector<double> page, board;
  for (int i = 0; i < steps; ++i) {
    int before = documents;
    const auto start = Clock::now();
    lesson.F1_FSCommand("left");
    if (!WaitFor([&] { return documents > before; })) return 1;
    page.push_back(Ms(start));
    QElapsedTimer settle;  // the page's own cleanup runs first
    settle.start();
    WaitFor([&] { return settle.elapsed() > 400; });

    shownAfter = -1;
    watch.start();
    clicked = Clock::now();
    view->page()->runJavaScript("document.querySelector('a[href=\"_j_6\"]').click()");
    if (!WaitFor([&] { return shownAfter >= 0 && !program->FrmSpecial.loaded(); })) return 1;
    board.push_back(shownAfter);

    before = documents;
    lesson.F1_FSCommand("right");
    if (!WaitFor([&] { return documents > before; })) return 1;
    settle.restart();
    WaitFor([&] { return settle.elapsed() > 400; });
  }

  const double b = Median(board), p = Median(page);
  std::printf("steps=%d\nexercise_link_to_board_shown_ms=%.2f\nnext_to_document_complete_ms=%.2f\nratio=%.2f\n", steps,
              b, p, p > 0 ? b / p : 0);
  velmor::SaveCompanionFlag(*program, common::kCompanionNothing, true);  // ends the companion
  return 0;
}
