// The page step's reference with Qt's defaults: a bare QWebEngineView of the
// lesson page's size loading two page files in turn, in a process of its own
// (the courseware's settings, such as its renderer, stay in the courseware's
// process). Prints the median milliseconds from load() to loadFinished.
// With two sizes the view takes each page's size before loading it, as the
// lesson window's browser does between pages of different layouts.
//
//   bare_page_step STEPS|--paced PAGE1.htm PAGE2.htm [W1xH1 W2xH2]
//
// Paced, it prints "ready" once the first page is in, then loads the next
// page for each line it reads and prints that load's milliseconds, until its
// input ends: a driver can then time its own steps in between, under the
// same load on the machine.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QWebEngineView>

#include "bench/qt_startup/bare_page_loads.h"

namespace {

// Waits, with the event loop running, for the driver's next line; false once
// its input ends.
bool NextRequest() {
  const auto readable = [] {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return ::poll(&input, 1, 0) != 0;
  };
  if (!quenlory::bench::WaitFor(readable, 600000)) return false;
  char c = 0;
  while (::read(STDIN_FILENO, &c, 1) == 1)
    if (c == '\n') return true;
  return false;
}

int Paced(QWebEngineView& view, const std::vector<QUrl>& pages, const std::vector<QSize>& sizes) {
  quenlory::bench::BareLoads loads(view, pages, sizes);
  if (!loads.start()) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  while (NextRequest()) {
    const std::optional<double> ms = loads.next();
    if (!ms) return 1;
    std::printf("%.2f\n", *ms);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: bare_page_step STEPS|--paced PAGE1.htm PAGE2.htm [W1xH1 W2xH2]\n");
    return 2;
  }
  // Chromium refuses to run as root with its sandbox.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  const bool paced = std::string_view(argv[1]) == "--paced";
  const int steps = std::max(2, std::atoi(argv[1]));
  const std::vector<QUrl> pages{QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])),
                                QUrl::fromLocalFile(QString::fromLocal8Bit(argv[3]))};
  std::vector<QSize> sizes;
  for (int i = 4; i < argc; ++i) {
    const QStringList size = QString::fromLocal8Bit(argv[i]).split('x');
    if (size.size() != 2) return 2;
    sizes.emplace_back(size[0].toInt(), size[1].toInt());
  }
  QWebEngineView view;
  view.resize(561, 478);  // the lesson window's page beside the word card
  view.show();
  if (paced) return Paced(view, pages, sizes);
  const std::vector<double> times = quenlory::bench::TimeBareLoads(view, pages, steps, sizes);
  if (times.empty()) return 1;
  std::printf("%.2f\n", quenlory::bench::Median(times));
  return 0;
}
