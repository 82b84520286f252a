/*
 * Checks that what a program sets on a ui::Label arrives at the Qt widget that draws it, and that
 * the mouse comes back from the widget to the label's handlers. A parameterised test does the
 * first part: its table pairs a change to the label with a look at the resulting widget. Separate
 * tests cover a click and the units of a mouse move. They all build a fresh window on the
 * program's shared toolkit and show it before they look at the widget or touch it.
 */
#include <functional>
#include <ostream>

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_label_widget.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

// The table of these is built before main makes the QtRuntime, so whatever needs the application,
// such as font metrics, must stay inside the lambdas, which run only within the test.
struct LabelCase {
  const char* what;
  std::function<void(ui::Label&)> set;
  std::function<void(const qt::LabelWidget&)> check;
};
// GoogleTest prints a parameter through this operator, so a failure shows the case's words rather
// than its bytes.
std::ostream& operator<<(std::ostream& out, const LabelCase& c) { return out << c.what; }

class LabelPropertyTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelPropertyTest, ReachesTheWidget) {
  ui::Window form(GuiToolkit(), "Form1");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::Label& label = form.add<ui::Label>("Label1");
  label.move(10, 20, 120, 40);
  // The change comes before the window is shown, and the check sees the state once it is on the
  // screen. Cases that set no size rely on the rectangle above.
  GetParam().set(label);
  ShowAndExpose(form);
  const auto* widget = WidgetAs<qt::LabelWidget>(label);
  // WidgetAs gives nullptr for a missing widget and for one of another class; stop before check
  // dereferences it.
  ASSERT_NE(widget, nullptr);
  GetParam().check(*widget);
}

const LabelCase kLabelCases[] = {
    {"alignment right", [](ui::Label& l) { l.alignment = ui::Alignment::Right; },
     [](const qt::LabelWidget& w) { EXPECT_TRUE(w.alignment() & Qt::AlignRight); }},
    {"alignment centre", [](ui::Label& l) { l.alignment = ui::Alignment::Center; },
     [](const qt::LabelWidget& w) { EXPECT_TRUE(w.alignment() & Qt::AlignHCenter); }},
    {"alignment left", [](ui::Label&) {}, [](const qt::LabelWidget& w) { EXPECT_TRUE(w.alignment() & Qt::AlignLeft); }},
    {"word wrap", [](ui::Label& l) { l.wordWrap = true; }, [](const qt::LabelWidget& w) { EXPECT_TRUE(w.wordWrap()); }},
    {"fore colour is BGR", [](ui::Label& l) { l.foreColor = 0x00FF0000; },
     [](const qt::LabelWidget& w) { EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(0, 0, 255)); }},
    {"opaque back",
     [](ui::Label& l) {
       // Colours hold red in the lowest byte: 0x000080FF is red 0xFF, green 0x80 and blue 0, hence
       // QColor(255, 128, 0) below.
       l.backStyle = ui::BackStyle::Opaque;
       l.backColor = 0x000080FF;
     },
     [](const qt::LabelWidget& w) {
       // Qt fills a plain child widget with the palette's Window colour only when this flag is
       // set, so the colour alone would not prove an opaque back.
       EXPECT_TRUE(w.autoFillBackground());
       EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 128, 0));
     }},
    {"transparent back", [](ui::Label& l) { l.backStyle = ui::BackStyle::Transparent; },
     [](const qt::LabelWidget& w) { EXPECT_FALSE(w.autoFillBackground()); }},
    {"single border", [](ui::Label& l) { l.borderStyle = ui::BorderStyle::FixedSingle; },
     [](const qt::LabelWidget& w) {
       EXPECT_TRUE(w.bordered());
       EXPECT_EQ(w.contentsMargins(), QMargins(1, 1, 1, 1));
     }},
    {"border removed again",
     [](ui::Label& l) {
       l.borderStyle = ui::BorderStyle::FixedSingle;
       l.borderStyle = ui::BorderStyle::None;
     },
     [](const qt::LabelWidget& w) { EXPECT_FALSE(w.bordered()); }},
    {"markup stays literal", [](ui::Label& l) { l.caption = "<b>bold</b>"; },
     [](const qt::LabelWidget& w) {
       // QLabel's default format, AutoText, would take these tags for rich text and draw a bold
       // word.
       EXPECT_EQ(w.textFormat(), Qt::PlainText);
       EXPECT_EQ(w.text(), "<b>bold</b>");
     }},
    {"CR LF is a line end", [](ui::Label& l) { l.caption = "one\r\ntwo"; },
     [](const qt::LabelWidget& w) { EXPECT_EQ(w.text(), "one\ntwo"); }},
    {"Windows-1256 caption", [](ui::Label& l) { l.caption = "\xC7\xE1"; },
     [](const qt::LabelWidget& w) { EXPECT_EQ(w.text(), QString::fromUtf8("\u0627\u0644")); }},
    {"font at 96 dpi",
     [](ui::Label& l) {
       // Points become pixels at 96 to the inch: 20.25 * 96 / 72 = 27.
       l.fontName = "DejaVu Sans";
       l.fontSize = 20.25;
       l.fontBold = true;
     },
     [](const qt::LabelWidget& w) {
       EXPECT_EQ(w.font().pixelSize(), 27);
       EXPECT_TRUE(w.font().bold());
     }},
    {"position in pixels", [](ui::Label&) {},
     [](const qt::LabelWidget& w) { EXPECT_EQ(w.geometry(), QRect(10, 20, 120, 40)); }},
    {"hidden", [](ui::Label& l) { l.visible = false; }, [](const qt::LabelWidget& w) { EXPECT_FALSE(w.isVisible()); }},
    {"disabled", [](ui::Label& l) { l.enabled = false; },
     [](const qt::LabelWidget& w) { EXPECT_FALSE(w.isEnabled()); }},
    {"automatic size fits the text",
     [](ui::Label& l) {
       l.fontName = "DejaVu Sans";
       l.caption = "Automatic";
       l.autoSize = true;
     },
     [](const qt::LabelWidget& w) {
       // The case sets no font size, so the expected metrics use the label's starting size, 8.25
       // points.
       const QFontMetrics metrics(qt::ToQFont("DejaVu Sans", 8.25, false));
       EXPECT_EQ(w.width(), metrics.horizontalAdvance("Automatic"));
       EXPECT_EQ(w.height(), metrics.height());
     }},
    {"automatic size with word wrap grows downwards and holds the text",
     [](ui::Label& l) {
       l.fontName = "DejaVu Sans";
       l.wordWrap = true;
       l.autoSize = true;
       // Set last, with autoSize already on, so the size has to follow a later change of text.
       l.caption = "A sentence long enough to need three or four rows in a label this narrow";
     },
     [](const qt::LabelWidget& w) {
       const QFontMetrics metrics(qt::ToQFont("DejaVu Sans", 8.25, false));
       EXPECT_EQ(w.width(), 120);
       // The number of rows depends on where the font breaks the lines, so the height has lower
       // bounds only; the width must stay at the 120 pixels it was given.
       EXPECT_GE(w.height(), 3 * metrics.height());
       EXPECT_GE(w.height(), w.heightForWidth(120));
     }},
};
INSTANTIATE_TEST_SUITE_P(Labels, LabelPropertyTest, ::testing::ValuesIn(kLabelCases), CaseName{});

TEST(LabelTest, ManualLabelClickIsAClickNotADrag) {
  ui::Window form(GuiToolkit(), "Form1");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::Label& label = form.add<ui::Label>("Label3");
  label.move(10, 10, 80, 30);
  int clicks = 0;
  label.onClick = [&] { ++clicks; };
  ShowAndExpose(form);
  auto* widget = WidgetAs<qt::LabelWidget>(label);
  // Press and release fall on the same point, and dragMode keeps its starting value.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(widget->dragging());
}

TEST(LabelTest, MouseMoveReportsScaleUnits) {
  ui::Window form(GuiToolkit(), "Form1");  // twips
  ui::Label& label = form.add<ui::Label>("Label9");
  label.move(150, 150, 1500, 450);
  // No position inside the label is negative, so x >= 0 below means that the move has been heard.
  int x = -1, y = -1;
  label.onMouseMove = [&](int mx, int my) {
    x = mx;
    y = my;
  };
  ShowAndExpose(form);
  HoverMove(WidgetOf(label), QPoint(4, 6));
  ASSERT_TRUE(WaitUntil([&] { return x >= 0; }));
  // A pixel is 15 twips: 4 * 15 = 60 across and 6 * 15 = 90 down, counted from the label's own
  // corner.
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 90);
}

}  // namespace
}  // namespace quenlory::testing
