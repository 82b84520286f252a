// Baseline: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QWidget>

#include "platform/qt/qt_first_expose.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  window.show();
  quenlory::qt::QuitWhenExposed(window);
  return QApplication::exec();
}
