// Baseline: a bare web view showing the gallery's page, or the page file
// named on its command line. It quits once its window is exposed, or after
// N ms with --quit-after-ms N (for memory).
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <QTimer>
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include "platform/qt/qt_first_expose.h"

int main(int argc, char** argv) {
  // Chromium refuses to run as root with its sandbox.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QWebEngineView view;
  view.resize(800, 600);
  const bool quitAfter = argc == 3 && std::strcmp(argv[1], "--quit-after-ms") == 0;
  const QString page = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QUENLORY_GALLERY_DATA "/page.htm");
  view.load(QUrl::fromLocalFile(page));
  view.show();
  if (quitAfter)
    QTimer::singleShot(std::atoi(argv[2]), &app, &QCoreApplication::quit);
  else
    quenlory::qt::QuitWhenExposed(view);
  return QApplication::exec();
}
