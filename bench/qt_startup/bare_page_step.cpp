// The page step's reference with Qt's defaults: a bare QWebEngineView of the
// lesson page's size loading two page files in turn, in a process of its own
// (the courseware's settings, such as its renderer, stay in the courseware's
// process). Prints the median milliseconds from load() to loadFinished.
// With two sizes the view takes each page's size before loading it, as the
// lesson window's browser does between pages of different layouts.
//
//   bare_page_step STEPS PAGE1.htm PAGE2.htm [W1xH1 W2xH2]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QWebEngineView>

#include "bench/qt_startup/bare_page_loads.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: bare_page_step STEPS PAGE1.htm PAGE2.htm [W1xH1 W2xH2]\n");
    return 2;
  }
  // Chromium refuses to run as root with its sandbox.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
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
  const std::vector<double> times = quenlory::bench::TimeBareLoads(view, pages, steps, sizes);
  if (times.empty()) return 1;
  std::printf("%.2f\n", quenlory::bench::Median(times));
  return 0;
}
