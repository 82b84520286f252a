// What the GUI tests share: the one runtime of the test program, waiting with
// the event loop running (WaitUntil), and the widgets behind windows and
// controls.
#pragma once

#include <functional>
#include <string>

#include <QImage>
#include <QWidget>

#include "platform/api/ui/window.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/qt_window_widget.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {

qt::QtRuntime& GuiRuntime();
ui::Toolkit& GuiToolkit();

qt::WindowWidget* WidgetOf(const ui::Window& window);
// The widget of a control ("lblLesson(3)"), nullptr when it has none.
QWidget* WidgetOf(const ui::Control& control);
template <class W>
W* WidgetAs(const ui::Control& control) {
  return dynamic_cast<W*>(WidgetOf(control));
}

// A mouse move with no button held, sent to the widget as the window system
// would. (QTest moves the shared pointer for that, which tests running side
// by side on one display would feel.)
void HoverMove(QWidget* widget, QPoint pos);

// Shows the window and waits until it is on the screen.
void ShowAndExpose(ui::Window& window);

// Saves a picture under the tests' screenshots folder; its path.
std::string SaveScreenshot(const QImage& image, const std::string& name);
// The colours differ by no more than a JPEG's or a scaling's blur.
bool NearColour(QColor a, QColor b);
// Pixels of the image that differ from `background` by more than a little.
int PixelsUnlike(const QImage& image, QColor background);

}  // namespace quenlory::testing
