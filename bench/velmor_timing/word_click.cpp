// The time from a click on a word of a lesson page to its card filled,
// with the cache cold and warm, against the time the page browser takes to
// report and cancel the same click when no card is loaded; in one run.
//
//   QUENLORY_DRIVE_C=DRIVE velmor_word_click [CLICKS]
//
// DRIVE holds the demo course laid out as an installed copy
// (course/lay_out_installed.sh), its media on the CD folder. The page is the
// second lesson's word page; the clicks go round its four words, each a
// mouse click on the link where the page shows it: first with a handler
// that only cancels it, then with the courseware's, cold (the word's cached
// picture, sound and word file removed, so that they are copied from the CD
// again), then warm (the same word again). Prints each median in milliseconds and
// the ratios to the bare report-and-cancel.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWebEngineView>

#include "bench/velmor_timing/installed_courseware.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_widget.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/session/companion_flags.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/velmor_program.h"

namespace {

using quenlory::bench::Clock;
using quenlory::bench::Median;
using quenlory::bench::Ms;
using quenlory::bench::WaitFor;

constexpr std::array<const char*, 4> kWords = {"ab", "umm", "akh", "ukht"};

// Where the page shows the link, in the view's input widget.
std::optional<QPoint> LinkPoint(QWebEngineView& view, const char* href) {
  std::optional<QVariant> answer;
  view.page()->runJavaScript(QString("(function(){const a=document.querySelector('a[href=\"%1\"]');"
                                     " if(!a) return null; const r=a.getBoundingClientRect();"
                                     " return [r.left+r.width/2, r.top+r.height/2];})()")
                                 .arg(href),
                             [&](const QVariant& v) { answer = v; });
  if (!WaitFor([&] { return answer.has_value(); }) || answer->toList().size() != 2) return std::nullopt;
  return QPoint(int(answer->toList()[0].toDouble()), int(answer->toList()[1].toDouble()));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quenlory;
  const int clicks = argc > 1 ? std::max(4, std::atoi(argv[1])) : 20;
  qt::QtRuntime runtime(argc, argv, qt::QtMediaBackend());
  bench::InstalledCourseware installed(runtime, "velmor_word_click");
  if (!installed.program) return 1;
  velmor::Program* program = installed.program.get();
  platform::FileSystem& files = runtime.services().files;
  velmor::Form1& lesson = program->Form1.get();
  int documents = 0;
  lesson.WB1.onDocumentComplete = [&](const std::string&) { ++documents; };
  if (!bench::OpenIndex(*program)) return 1;
  if (!bench::OpenLessonPage(*program, "le2", 2, documents)) return 1;
  auto* window = dynamic_cast<qt::QtWindowPeer*>(&lesson.window.peer());
  auto* view = window ? window->widget()->findChild<QWebEngineView*>("WB1") : nullptr;
  if (!view || !view->focusProxy()) return 1;
  std::array<QPoint, kWords.size()> points;
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    const std::optional<QPoint> p = LinkPoint(*view, kWords[i]);
    if (!p) return 1;
    points[i] = *p;
  }

  // Each click's time, from the mouse to the end of the handler. The three
  // kinds of click take turns, so that the machine's ups and downs fall on
  // all of them alike.
  const auto courseware = lesson.WB1.onBeforeNavigate2;
  std::optional<Clock::time_point> handled;
  auto clickTime = [&](std::size_t word) -> std::optional<double> {
    handled.reset();
    const auto start = Clock::now();
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, points[word]);
    if (!WaitFor([&] { return handled.has_value(); })) return std::nullopt;
    const double ms = std::chrono::duration<double, std::milli>(*handled - start).count();
    QTest::qWait(50);  // the sound's start and the repaint, outside the next measure
    return ms;
  };
  // The browser reports the click and the handler only cancels it.
  auto reportAndCancel = [&](const std::string&, bool& cancel) {
    cancel = true;
    handled = Clock::now();
  };
  // The courseware's handler: the card loaded.
  auto loadCard = [&](const std::string& url, bool& cancel) {
    courseware(url, cancel);
    handled = Clock::now();
  };
  const velmor::ProgramState& s = program->state;
  std::vector<double> bare, cold, warm;
  for (int i = 0; i < clicks; ++i) {
    const std::size_t word = static_cast<std::size_t>(i) % kWords.size();
    const std::string name = kWords[word];
    lesson.WB1.onBeforeNavigate2 = reportAndCancel;
    const auto b = clickTime(word);
    lesson.WB1.onBeforeNavigate2 = loadCard;
    for (const std::string& cached : {s.CacheImagesFolder + "\\" + name + ".jpg",
                                      s.CacheSoundsFolder + "\\" + name + ".wav", s.CacheExpFolder + "\\" + name})
      files.deleteFile(cached);
    const auto c = clickTime(word);
    const auto w = clickTime(word);
    if (!b || !c || !w) return 1;
    bare.push_back(*b);
    cold.push_back(*c);
    warm.push_back(*w);
  }

  const double b = Median(bare), c = Median(cold), w = Median(warm);
  std::printf(
      "clicks=%d\nbare_report_and_cancel_ms=%.2f\ncard_cold_ms=%.2f\ncard_warm_ms=%.2f\n"
      "ratio_cold=%.2f\nratio_warm=%.2f\n",
      clicks, b, c, w, c / b, w / b);
  velmor::SaveCompanionFlag(*program, common::kCompanionNothing, true);  // ends the companion
  return 0;
}
