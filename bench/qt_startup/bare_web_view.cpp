// Baseline: a bare web view showing the gallery's page.
#include <unistd.h>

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
  view.load(QUrl::fromLocalFile(QUENLORY_GALLERY_DATA "/page.htm"));
  view.show();
  quenlory::qt::QuitWhenExposed(view);
  return QApplication::exec();
}
