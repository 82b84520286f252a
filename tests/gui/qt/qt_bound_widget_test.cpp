// What the widgets of event-raising controls share: a click that reaches a
// widget after its control is gone raises nothing (the widget is deleted
// later, the control at once), and FixedSingle draws a one-pixel black frame.
#include <functional>
#include <string>

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

struct LateClickCase {
  const char* what;
  // Adds the control to the form with a click handler that counts in `clicks`.
  std::function<ui::Control&(ui::Window&, int& clicks)> add;
};

const LateClickCase kLateClickCases[] = {
    {"Label",
     [](ui::Window& w, int& clicks) -> ui::Control& {
       auto& c = w.add<ui::Label>("Label1");
       c.caption = "word";
       c.onClick = [&clicks] { ++clicks; };
       return c;
     }},
    {"Picture",
     [](ui::Window& w, int& clicks) -> ui::Control& {
       auto& c = w.add<ui::Picture>("Image1");
       c.onClick = [&clicks] { ++clicks; };
       return c;
     }},
    {"CheckBox",
     [](ui::Window& w, int& clicks) -> ui::Control& {
       auto& c = w.add<ui::CheckBox>("Check1");
       c.onClick = [&clicks] { ++clicks; };
       return c;
     }},
    {"CommandButton",
     [](ui::Window& w, int& clicks) -> ui::Control& {
       auto& c = w.add<ui::CommandButton>("Command1");
       c.onClick = [&clicks] { ++clicks; };
       return c;
     }},
};

class LateClickTest : public ::testing::TestWithParam<LateClickCase> {};

TEST_P(LateClickTest, AClickAfterTheControlIsRemovedRaisesNothing) {
  ui::Window form(GuiToolkit(), "Form1");
  form.scaleMode = ui::ScaleMode::Pixels;
  int clicks = 0;
  ui::Control& control = GetParam().add(form, clicks);
  control.move(10, 10, 80, 24);
  ShowAndExpose(form);
  const QPointer<QWidget> widget = WidgetOf(control);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, 10));
  ASSERT_EQ(clicks, 1);

  form.remove(control);
  ASSERT_NE(widget, nullptr);  // still there until the event loop deletes it
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LateClickTest, ::testing::ValuesIn(kLateClickCases), CaseName{});

struct BorderCase {
  const char* what;
  // Adds a 40 x 30 control at (10, 10) over the white form and gives it its look.
  std::function<void(ui::Window&)> add;
  QColor edge;    // pixel (10, 10), the control's corner
  QColor inside;  // pixel (20, 20)
};

const BorderCase kBorderCases[] = {
    {"LabelBordered",
     [](ui::Window& w) {
       auto& c = w.add<ui::Label>("Label1");
       c.move(10, 10, 40, 30);
       c.backColor = 0x00FFFFFF;
       c.borderStyle = ui::BorderStyle::FixedSingle;
     },
     Qt::black, Qt::white},
    {"PictureBordered",
     [](ui::Window& w) {
       auto& c = w.add<ui::Picture>("Image1");
       c.move(10, 10, 40, 30);
       c.borderStyle = ui::BorderStyle::FixedSingle;
     },
     Qt::black, Qt::white},
    {"PictureBoxBorderedOverItsBackColour",
     [](ui::Window& w) {
       auto& c = w.add<ui::PictureBox>("Picture1");
       c.move(10, 10, 40, 30);
       c.backColor = 0x0000FFFF;  // yellow
     },
     Qt::black, Qt::yellow},
    {"PictureBoxWithoutBorder",
     [](ui::Window& w) {
       auto& c = w.add<ui::PictureBox>("Picture1");
       c.move(10, 10, 40, 30);
       c.backColor = 0x0000FFFF;
       c.borderStyle = ui::BorderStyle::None;
     },
     Qt::yellow, Qt::yellow},
};

class BorderTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderTest, FixedSingleDrawsABlackFrame) {
  ui::Window form(GuiToolkit(), "Form1");
  form.scaleMode = ui::ScaleMode::Pixels;
  form.backColor = 0x00FFFFFF;
  GetParam().add(form);
  ShowAndExpose(form);
  const QImage img = WidgetOf(form)->grab(QRect(0, 0, 60, 50)).toImage();
  const auto at = [&img](int x, int y) { return img.pixelColor(x, y).name().toStdString(); };
  EXPECT_EQ(at(10, 10), GetParam().edge.name().toStdString());
  EXPECT_EQ(at(20, 20), GetParam().inside.name().toStdString());
  EXPECT_EQ(at(5, 5), "#ffffff");
}

INSTANTIATE_TEST_SUITE_P(Kinds, BorderTest, ::testing::ValuesIn(kBorderCases), CaseName{});

}  // namespace
}  // namespace quenlory::testing
