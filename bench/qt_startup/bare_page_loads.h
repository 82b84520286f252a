// A bare QWebEngineView loading page files in turn, timed from load() to
// loadFinished: the reference the courseware's page step is measured
// against, in the courseware's process (the same renderer settings) and in
// bare_page_step (Qt's defaults).
#pragma once

#include <chrono>
#include <functional>
#include <vector>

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

// The view (shown, at the page's size) loads pages[0] untimed, then `steps`
// times the next of `pages` in turn; each load's milliseconds, to the moment
// loadFinished is emitted, or nothing when a load does not finish. With
// `sizes` (one for each page), the view takes the page's size just before it
// loads it, as the lesson window's browser does when a page of the other
// layout comes.
std::vector<double> TimeBareLoads(QWebEngineView& view, const std::vector<QUrl>& pages, int steps,
                                  const std::vector<QSize>& sizes = {});

}  // namespace quenlory::bench
