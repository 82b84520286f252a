// Message boxes, the mouse pointer, the end of the program, the text measure.
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using fake::MessageBoxRecord;

// Checks the toolkit services that do not belong to a control: message boxes, the mouse pointer,
// the end request and text measuring. The fake shows nothing and stops nothing; it records each
// request, and the tests read the records back.
class FakeToolkitServices : public WindowTest {};

TEST_F(FakeToolkitServices, MessageBoxesAreRecordedInOrder) {
  toolkit.messageBox("first", "Velmor");
  toolkit.messageBox("second", "");
  EXPECT_EQ(toolkit.messageBoxes(), (std::vector<MessageBoxRecord>{{"first", "Velmor"}, {"second", ""}}));
}

TEST_F(FakeToolkitServices, HookRunsWhileTheBoxIsOpen) {
  // Timers go on firing behind a message box.
  auto& timer = form.add<ui::Timer>("Timer1");
  int ticks = 0;
  timer.onTimer = [&] { ++ticks; };
  timer.interval = 500;
  std::vector<MessageBoxRecord> seen;
  toolkit.onMessageBox = [&](const MessageBoxRecord& box) {
    seen.push_back(box);
    // Moves the clock before messageBox has returned. With an interval of 500, advancing by 1000
    // gives the two ticks expected below.
    toolkit.advance(1000);
  };
  toolkit.messageBox("wait", "");
  EXPECT_EQ(seen, (std::vector<MessageBoxRecord>{{"wait", ""}}));
  EXPECT_EQ(ticks, 2);
}

TEST_F(FakeToolkitServices, MousePointerHistory) {
  EXPECT_EQ(toolkit.mousePointer(), ui::MousePointer::Default);
  toolkit.setMousePointer(ui::MousePointer::Hourglass);
  toolkit.setMousePointer(ui::MousePointer::Default);
  // The history holds only pointers that were set, so the initial Default is not in it.
  EXPECT_EQ(toolkit.pointerHistory(),
            std::vector<ui::MousePointer>({ui::MousePointer::Hourglass, ui::MousePointer::Default}));
}

TEST_F(FakeToolkitServices, EndProgramIsOnlyAFlag) {
  EXPECT_FALSE(toolkit.endRequested());
  // The call returns normally, so code after it keeps running and has to look at the flag.
  toolkit.endProgram();
  EXPECT_TRUE(toolkit.endRequested());
}

TEST_F(FakeToolkitServices, TextMeasureIsFixedPerByteWhateverTheFont) {
  const ui::FontSpec big{"a01", 24.0, true};
  // Three bytes at the initial 8 pixels each make 24; the font's size of 24.0 plays no part. At 5
  // pixels each the same text measures 15.
  EXPECT_EQ(toolkit.textWidthPixels(big, "abc"), 24);
  EXPECT_EQ(toolkit.textWidthPixels(ui::FontSpec{}, "abc"), 24);
  toolkit.setCharWidth(5);
  toolkit.setTextHeight(11);
  EXPECT_EQ(toolkit.textWidthPixels(big, "abc"), 15);
  EXPECT_EQ(toolkit.textHeightPixels(big), 11);
}

}  // namespace
}  // namespace quenlory::testing
