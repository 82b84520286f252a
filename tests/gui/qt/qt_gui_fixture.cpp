/*
 * Helpers that let the GUI tests reach the Qt widgets behind the toolkit's windows and controls,
 * and look at what they draw. A window leads to its widget through its peer, and a control is then
 * found below that widget by name. All of it rests on one shared runtime, which must be set before
 * the first call.
 */
#include "tests/gui/qt/qt_gui_fixture.h"

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include "platform/qt/qt_window.h"

namespace quenlory::testing {

extern qt::QtRuntime* g_guiRuntime;

qt::QtRuntime& GuiRuntime() { return *g_guiRuntime; }
ui::Toolkit& GuiToolkit() { return g_guiRuntime->toolkit(); }

qt::WindowWidget* WidgetOf(const ui::Window& window) {
  auto* peer = dynamic_cast<qt::QtWindowPeer*>(&window.peer());
  return peer ? peer->widget() : nullptr;
}

// The widget's object name must equal the control's displayName; null when there is no such child.
QWidget* WidgetOf(const ui::Control& control) {
  qt::WindowWidget* top = WidgetOf(control.window());
  return top ? top->findChild<QWidget*>(QString::fromStdString(control.displayName())) : nullptr;
}

// Sent straight to the widget with no button held; the real pointer stays put.
void HoverMove(QWidget* widget, QPoint pos) {
  QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

void ShowAndExpose(ui::Window& window) {
  window.show();
  QWidget* w = WidgetOf(window);
  if (w) (void)QTest::qWaitForWindowExposed(w);
}

bool NearColour(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
}

std::string SaveScreenshot(const QImage& image, const std::string& name) {
  QDir().mkpath(QUENLORY_GUI_SCREENSHOTS);
  const QString path = QString(QUENLORY_GUI_SCREENSHOTS) + "/" + QString::fromStdString(name) + ".png";
  image.save(path);
  return path.toStdString();
}

// Differences are summed over the channels: (235, 235, 235) on white gives exactly 60 and still
// counts as background.
int PixelsUnlike(const QImage& image, QColor background) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QColor c = rgb.pixelColor(x, y);
      if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
              std::abs(c.blue() - background.blue()) >
          60)
        ++count;
    }
  return count;
}

}  // namespace quenlory::testing
