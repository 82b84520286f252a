// A bare QWebEngineView loading page files in turn, timed from load() to
// loadFinished: the reference the courseware's page step is measured
// against, in the courseware's process (the same renderer settings) and in
// bare_page_step (Qt's defaults).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <QMetaObject>
#include <QSize>
#include <QUrl>

class QWebEngineView;

namespace quenlory::bench {

using Clock = std::chrono::steady_clock;

// Lets the event loop run until `done` holds; false after timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000);
double Median(std::vector<double> v);
double Ms(Clock::time_point from);  // milliseconds since `from`
double Ms(Clock::time_point from, Clock::time_point to);

// A view (shown, at the page's size) that loads `pages` in turn, one timed
// load at a time. With `sizes` (one for each page), the view takes the page's
// size just before it loads it, as the lesson window's browser does when a
// page of the other layout comes.
class BareLoads {
 public:
  BareLoads(QWebEngineView& view, std::vector<QUrl> pages, std::vector<QSize> sizes = {});
  ~BareLoads();
  BareLoads(const BareLoads&) = delete;
  BareLoads& operator=(const BareLoads&) = delete;

  // Loads pages[0], untimed; false when the pages or sizes do not fit, or
  // the load does not finish.
  bool start();
  // Loads the next page; its milliseconds from load() to the moment
  // loadFinished is emitted, or std::nullopt when it does not finish.
  std::optional<double> next();

 private:
  bool load(std::size_t page);

  QWebEngineView& view_;
  std::vector<QUrl> pages_;
  std::vector<QSize> sizes_;
  std::size_t page_ = 0;
  int loads_ = 0;
  Clock::time_point finished_;  // stamped in the handler, not when WaitFor looks
  QMetaObject::Connection counting_;
};

// pages[0] untimed, then `steps` timed loads; nothing when a load does not
// finish.
std::vector<double> TimeBareLoads(QWebEngineView& view, const std::vector<QUrl>& pages, int steps,
                                  const std::vector<QSize>& sizes = {});

}  // namespace quenlory::bench
