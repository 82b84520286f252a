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

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

std::vector<double> TimeBareLoads(QWebEngineView& view, const std::vector<QUrl>& pages, int steps,
                                  const std::vector<QSize>& sizes) {
  if (pages.empty() || (!sizes.empty() && sizes.size() != pages.size())) return {};
  const auto resizeFor = [&](std::size_t page) {
    if (!sizes.empty()) view.resize(sizes[page]);
  };
  int loads = 0;
  const auto counting = QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool) { ++loads; });
  std::vector<double> times;
  resizeFor(0);
  view.load(pages[0]);
  bool finished = WaitFor([&] { return loads == 1; });
  for (int i = 0; finished && i < steps; ++i) {
    const int before = loads;
    const std::size_t page = static_cast<std::size_t>(i + 1) % pages.size();
    const auto start = Clock::now();
    resizeFor(page);
    view.load(pages[page]);
    finished = WaitFor([&] { return loads > before; });
    times.push_back(Ms(start));
  }
  QObject::disconnect(counting);
  if (!finished) return {};
  return times;
}

}  // namespace quenlory::bench
