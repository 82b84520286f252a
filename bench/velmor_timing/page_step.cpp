// The time from the toolbar's "next" to the page's DocumentComplete, against
// a bare QWebEngineView loading the same deciphered page files, in one run:
// `ratio` against a bare view with Qt's defaults (bare_page_step, a process
// of its own), `ratio_same_settings` against one in this process, which
// draws with the courseware's settings (its renderer among them), and
// `ratio_resized` against the first, resized before each load to the size
// the lesson window gives its browser for that page. Also prints how long
// the command itself holds the window thread, which in Qt WebEngine is the
// engine's own main thread: the load cannot go on meanwhile.
//
//   QUENLORY_DRIVE_C=DRIVE velmor_page_step [STEPS] [FIRST]
//
// DRIVE holds the demo course laid out as an installed copy
// (course/lay_out_installed.sh). The courseware pages back and forth between
// the first lesson's pages FIRST and FIRST + 1 (1 and 2 unless given) with
// "left" and "right", as the toolbar sends them; the bare view loads the same
// two pages' plain text files in turn. Pages 1 and 2 differ in kind (a wide
// page, then one beside the word card), so each step also lays the window
// out anew; pages 2 and 3 share theirs. The bare views with Qt's defaults
// load their pages in turn with the courseware's steps, each step of the
// three after the other, so that a change in the machine's load between
// them does not make one side look faster. The pointer rests on the
// lesson window's toolbar throughout. Prints each median in milliseconds and
// the ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

#include "bench/velmor_timing/installed_courseware.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "velmor/content/media_names.h"
#include "velmor/content/page_cipher.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/session/companion_flags.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/velmor_program.h"

using quenlory::bench::Clock;
using quenlory::bench::Median;
using quenlory::bench::Ms;
using quenlory::bench::WaitFor;

namespace {

// bare_page_step --paced: a bare view with Qt's defaults in a process of its
// own, loading its next page whenever asked.
class PacedBareView {
 public:
  explicit PacedBareView(const QStringList& arguments) {
    process_.start(QStringLiteral(QUENLORY_BARE_PAGE_STEP), QStringList{"--paced"} + arguments);
    ready_ = reply() == "ready";
  }
  ~PacedBareView() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(30000)) process_.kill();
  }
  PacedBareView(const PacedBareView&) = delete;
  PacedBareView& operator=(const PacedBareView&) = delete;

  bool ready() const { return ready_; }
  // The next load's milliseconds; std::nullopt when it fails.
  std::optional<double> next() {
    process_.write("\n");
    bool ok = false;
    const double ms = reply().toDouble(&ok);
    return ok ? std::optional<double>(ms) : std::nullopt;
  }

 private:
  // The process's next line, the event loop running meanwhile; empty when
  // none comes.
  QByteArray reply() {
    if (!WaitFor([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 120000)) return {};
    return process_.readLine().trimmed();
  }

  QProcess process_;
  bool ready_ = false;
};

// A learner clicks "next" on the toolbar, so the pointer rests there and
// not on the page. Left where the X server starts it, in the middle of the
// screen, it lies on the lesson page but on no bare view: the courseware's
// page alone would work out what lies under the pointer as it loads. On the
// toolbar, the pointer is in the lesson window, as it is after a click, and
// the controls that the window shows still ask where it is. False when the
// toolbar does not come under it.
bool RestPointerOnToolbar() {
  QWidget* toolbar = nullptr;
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->objectName() == "F1" && widget->window()->findChild<QWidget*>("WB1")) toolbar = widget;
  if (!toolbar) return false;
  QCursor::setPos(toolbar->mapToGlobal(toolbar->rect().center()));
  return WaitFor([&] { return toolbar->underMouse(); }, 5000);
}

}  // namespace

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
  // Stamped in the handler, as the bare view's loads are.
  int documents = 0;
  Clock::time_point documentAt;
  lesson.WB1.onDocumentComplete = [&](const std::string&) {
    ++documents;
    documentAt = Clock::now();
  };
  // The index from the title, then the first lesson's page FIRST, as its
  // link on the index opens it.
  if (!bench::OpenIndex(*program)) return 1;
  if (!bench::OpenLessonPage(*program, "le1", first, documents)) return 1;
  if (!RestPointerOnToolbar()) {
    std::fprintf(stderr, "velmor_page_step: the pointer does not come onto the lesson window's toolbar\n");
    return 1;
  }

  // "left" or "right", as the toolbar sends them; the milliseconds to the
  // next DocumentComplete, and how long the command itself took.
  std::vector<double> courseware;
  std::vector<double> windowThread;
  int step = 0;
  const auto nextPage = [&]() -> bool {
    const int before = documents;
    const auto start = Clock::now();
    lesson.F1_FSCommand(step++ % 2 == 0 ? "left" : "right");
    windowThread.push_back(Ms(start));
    if (!WaitFor([&] { return documents > before; })) return false;
    courseware.push_back(Ms(start, documentAt));
    return true;
  };
  // Both pages once, untimed, as the bare views load theirs below; and the
  // browser's size on each, for the resized reference.
  const auto browserSize = [&] {
    return QString("%1x%2")
        .arg(lesson.window.toPixels(lesson.WB1.width))
        .arg(lesson.window.toPixels(lesson.WB1.height));
  };
  QStringList sizes{browserSize()};
  if (!nextPage()) return 1;
  sizes << browserSize();
  if (!nextPage()) return 1;

  // The same two pages, deciphered once into plain files, for the bare views.
  const auto benchPage = [&](int page) { return app + "\\M1\\bench" + std::to_string(page) + ".htm"; };
  std::vector<QUrl> pages;
  QStringList pageFiles;
  for (int page = 1; page <= 2; ++page) {
    const std::string source =
        velmor::EncipheredPageOf(program->state.PagePaths.at(static_cast<std::size_t>(first + page - 1)));
    const std::string plain = benchPage(page);
    velmor::DecryptPage(*program, program->state.CacheM1Folder + "\\" + velmor::FileNameOf(source), plain);
    pageFiles << QString::fromStdString(*files.hostPath(plain));
    pages.push_back(QUrl::fromLocalFile(pageFiles.back()));
  }
  const auto removePageFiles = [&] {
    for (int page = 1; page <= 2; ++page) files.deleteFile(benchPage(page));
  };

  // With Qt's defaults, each in a process of its own, which inherits the
  // display scale the courseware set for itself: at one size, and resized
  // for each page as the lesson window resizes its browser. Their loads take
  // turns with the courseware's steps, so that all three are timed under the
  // same load on the machine.
  PacedBareView plain(pageFiles);
  PacedBareView resized(pageFiles + sizes);
  std::vector<double> plainTimes;
  std::vector<double> resizedTimes;
  bool ran = plain.ready() && resized.ready() && plain.next() && resized.next() && plain.next() && resized.next();
  courseware.clear();
  windowThread.clear();
  for (int i = 0; ran && i < steps; ++i) {
    std::optional<double> plainMs;
    std::optional<double> resizedMs;
    ran = nextPage() && (plainMs = plain.next()) && (resizedMs = resized.next());
    if (ran) {
      plainTimes.push_back(*plainMs);
      resizedTimes.push_back(*resizedMs);
    }
  }
  if (!ran) {
    removePageFiles();
    return 1;
  }

  // Here, with the courseware's own settings.
  double sameSettings = 0;
  {
    QWebEngineView view;
    view.resize(561, 478);
    view.show();
    const std::vector<double> bare = bench::TimeBareLoads(view, pages, steps);
    sameSettings = Median(bare);
  }
  removePageFiles();
  if (sameSettings <= 0) return 1;

  const double a = Median(courseware);
  const double qtDefaults = Median(plainTimes);
  const double resizedMs = Median(resizedTimes);
  std::printf(
      "first_page=%d\nsteps=%d\ncourseware_next_to_document_ms=%.2f\nbare_view_load_ms=%.2f\nratio=%.2f\n"
      "bare_view_same_settings_ms=%.2f\nratio_same_settings=%.2f\n"
      "bare_view_resized_ms=%.2f\nratio_resized=%.2f\nbrowser_sizes=%s\ncourseware_window_thread_ms=%.2f\n",
      first, steps, a, qtDefaults, a / qtDefaults, sameSettings, a / sameSettings, resizedMs, a / resizedMs,
      qPrintable(sizes.join(',')), Median(windowThread));
  velmor::SaveCompanionFlag(*program, common::kCompanionNothing, true);  // ends the companion
  return 0;
}
