// Baseline: a bare web view showing the gallery's page, or the page file
// named on its command line. It quits once its window is exposed, or after
// N ms with --quit-after-ms N (for memory): bare_web_view [PAGE] [--quit-after-ms N].
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QTimer>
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
  // [PAGE] [--quit-after-ms N]
  int quitAfterMs = -1;
  QString page = QStringLiteral(QUENLORY_GALLERY_DATA "/page.htm");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quit-after-ms") == 0 && i + 1 < argc)
      quitAfterMs = std::atoi(argv[++i]);
    else
      page = QString::fromLocal8Bit(argv[i]);
  }
  view.load(QUrl::fromLocalFile(page));
  view.show();
  if (quitAfterMs >= 0)
    QTimer::singleShot(quitAfterMs, &app, &QCoreApplication::quit);
  else
    quenlory::qt::QuitWhenExposed(view);
  return QApplication::exec();
}
