#include "bench/qt_startup/bare_page_loads.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebEngineView>

namespace quenlory::bench {

// The thread sleeps until an event comes, as a program's event loop does: a
// loop that polled instead would keep a processor busy beside the engine's
// threads, in every process being timed. The tick wakes it for `done`s that
// no event of this thread makes true.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  QTimer tick;
  tick.start(5);
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

BareLoads::BareLoads(QWebEngineView& view, std::vector<QUrl> pages, std::vector<QSize> sizes)
    : view_(view), pages_(std::move(pages)), sizes_(std::move(sizes)) {
  counting_ = QObject::connect(&view_, &QWebEngineView::loadFinished, [this](bool) {
    ++loads_;
    finished_ = Clock::now();
  });
}

BareLoads::~BareLoads() { QObject::disconnect(counting_); }

bool BareLoads::start() {
  if (pages_.empty() || (!sizes_.empty() && sizes_.size() != pages_.size())) return false;
  return load(0);
}

std::optional<double> BareLoads::next() {
  page_ = (page_ + 1) % pages_.size();
  const auto start = Clock::now();
  if (!load(page_)) return std::nullopt;
  return Ms(start, finished_);
}

bool BareLoads::load(std::size_t page) {
  const int before = loads_;
  if (!sizes_.empty()) view_.resize(sizes_[page]);
  view_.load(pages_[page]);
  return WaitFor([&] { return loads_ > before; });
}

std::vector<double> TimeBareLoads(QWebEngineView& view, const std::vector<QUrl>& pages, int steps,
                                  const std::vector<QSize>& sizes) {
  BareLoads loads(view, pages, sizes);
  if (!loads.start()) return {};
  std::vector<double> times;
  for (int i = 0; i < steps; ++i) {
    const std::optional<double> ms = loads.next();
    if (!ms) return {};
    times.push_back(*ms);
  }
  return times;
}

}  // namespace quenlory::bench
