#include "bench/qt_startup/bare_page_loads.h"

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWebEngineView>

namespace quenlory::bench {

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

double Ms(Clock::time_point from) { return Ms(from, Clock::now()); }
double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

std::vector<double> TimeBareLoads(QWebEngineView& view, const std::vector<QUrl>& pages, int steps,
                                  const std::vector<QSize>& sizes) {
  if (pages.empty() || (!sizes.empty() && sizes.size() != pages.size())) return {};
  const auto resizeFor = [&](std::size_t page) {
    if (!sizes.empty()) view.resize(sizes[page]);
  };
  // Stamped in the handler: the event loop may go on with other work before
  // WaitFor looks again.
  int loads = 0;
  Clock::time_point finished;
  const auto counting = QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) {
    ++loads;
    finished = Clock::now();
  });
  std::vector<double> times;
  resizeFor(0);
  view.load(pages[0]);
  bool allFinished = WaitFor([&] { return loads == 1; });
  for (int i = 0; allFinished && i < steps; ++i) {
    const int before = loads;
    const std::size_t page = static_cast<std::size_t>(i + 1) % pages.size();
    const auto start = Clock::now();
    resizeFor(page);
    view.load(pages[page]);
    allFinished = WaitFor([&] { return loads > before; });
    times.push_back(Ms(start, finished));
  }
  QObject::disconnect(counting);
  if (!allFinished) return {};
  return times;
}

}  // namespace quenlory::bench
