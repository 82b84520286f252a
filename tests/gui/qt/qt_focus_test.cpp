// Tests that need the keyboard focus. The focus belongs to the whole display,
// so CTest runs each of them alone (RUN_SERIAL): a window of a test running
// beside it would take the focus away.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

TEST(WindowTest, LosingTheFocusRaisesDeactivate) {
  ui::Window lesson(GuiToolkit(), "Form1");
  ui::Window popup(GuiToolkit(), "Form5");
  popup.showInTaskbar = false;
  int deactivated = 0;
  popup.onDeactivate = [&] { ++deactivated; };
  ShowAndExpose(popup);
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(popup), 2000)) << "the window never got the focus";
  lesson.show();
  lesson.setFocus();
  EXPECT_TRUE(WaitUntil([&] { return deactivated > 0; }));
}

}  // namespace
}  // namespace quenlory::testing
