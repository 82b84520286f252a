/*
 * Tests the toolkit's own services (text measuring, the mouse pointer, the message box) and then
 * several controls, from the property a program sets to the widget's state or its drawn pixels,
 * and from a mouse click back to the handler. Expected text sizes come from QFontMetrics on the
 * same font, so they hold whatever the machine's font files measure. The toolkit and the
 * application's cursor are shared by the whole program, so a test that changes the cursor has to
 * put it back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/api/file_system.h"
#include "platform/api/ui/window.h"
#include "platform/qt/caption_text.h"
#include "platform/qt/qt_fonts.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

TEST(TextMeasureTest, IsTheWidestLineInTheRealFont) {
  const ui::FontSpec font{"DejaVu Sans", 11.25, false};
  const QFontMetrics metrics(qt::ToQFont(font));
  ui::Toolkit& tk = GuiToolkit();
  EXPECT_EQ(tk.textWidthPixels(font, "Translation :"), metrics.horizontalAdvance("Translation :"));
  // The text is measured line by line: of "ab", "abcdef" and "abc" the second is the widest, and
  // the CR LF pairs add nothing.
  EXPECT_EQ(tk.textWidthPixels(font, "ab\r\nabcdef\r\nabc"), metrics.horizontalAdvance("abcdef"));
  EXPECT_EQ(tk.textWidthPixels(font, ""), 0);
  EXPECT_EQ(tk.textHeightPixels(font), metrics.height());
  // Bold is wider; a course font measures its glyph codes.
  EXPECT_GT(tk.textWidthPixels({"DejaVu Sans", 11.25, true}, "Wide words"), tk.textWidthPixels(font, "Wide words"));
  // A course font's caption must pass through CaptionToQString with the font's name before it is
  // measured; the bytes taken as ordinary text would be other characters.
  const ui::FontSpec course{"a01", 20.25, false};
  EXPECT_EQ(tk.textWidthPixels(course, "\xC7\xC8"),
            QFontMetrics(qt::ToQFont(course)).horizontalAdvance(qt::CaptionToQString("\xC7\xC8", "a01")));
}

TEST(TextMeasureTest, WindowTextWidthIsInItsScale) {
  ui::Window form(GuiToolkit(), "FrmSpecial");
  form.fontName = "DejaVu Sans";
  // The form is given a font name but no size, so this relies on a window starting at 8.25 points.
  const int pixels = GuiToolkit().textWidthPixels({"DejaVu Sans", 8.25, false}, "statement");
  // A new window measures in twips, so a text 100 pixels wide gives 1500; in pixel mode the same
  // text gives 100.
  EXPECT_EQ(form.textWidth("statement"), pixels * ui::TWIPS_PER_PIXEL);
  form.scaleMode = ui::ScaleMode::Pixels;
  EXPECT_EQ(form.textWidth("statement"), pixels);
}

TEST(ToolkitTest, HourglassIsAnOverrideCursorUntilDefault) {
  ui::Toolkit& tk = GuiToolkit();
  tk.setMousePointer(ui::MousePointer::Hourglass);
  // Qt keeps override cursors on a stack. Asking for the hourglass twice must not leave two there,
  // since the single Default below has to clear it.
  tk.setMousePointer(ui::MousePointer::Hourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  tk.setMousePointer(ui::MousePointer::Default);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ToolkitTest, MessageBoxShowsWindows1256TextAndReturnsWhenDismissed) {
  QString shown;
  // Set going before the call, because messageBox returns only once the box is dismissed; the
  // timer fires in the event loop that the open box runs.
  QTimer::singleShot(50, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  // In Windows-1256 the bytes E1 C7 are the letters U+0644 and U+0627. The tag must come through
  // as typed, and CR LF as a single line feed.
  GuiToolkit().messageBox("\xE1\xC7 <b>\r\nline two", "Error");
  EXPECT_EQ(shown, QString::fromUtf8("\u0644\u0627 <b>\nline two"));
}

TEST(ControlTest, CheckBoxClickFlipsTheValueBeforeTheClick) {
  ui::Window form(GuiToolkit(), "Form2");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::CheckBox& box = form.add<ui::CheckBox>("Check1");
  box.move(10, 10, 120, 20);
  box.caption = "Show";
  // Neither checked nor unchecked, so a handler that never ran cannot pass for one that saw a
  // value.
  int valueAtClick = -1;
  box.onClick = [&] { valueAtClick = box.value; };
  ShowAndExpose(form);
  auto* widget = WidgetAs<QCheckBox>(box);
  // Near the left edge and at half the height, where the check mark's square is.
  QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(valueAtClick, 1);
  // The other direction: a value set by the program must show in the widget.
  box.value = 0;
  EXPECT_FALSE(widget->isChecked());
}

TEST(ControlTest, CheckBoxFillsItsBackColourBesideItsCaption) {
  ui::Window form(GuiToolkit(), "Form2");
  form.scaleMode = ui::ScaleMode::Pixels;
  form.backColor = 0x00C0C0C0;
  ui::CheckBox& box = form.add<ui::CheckBox>("Check1");
  box.move(10, 10, 160, 20);
  box.caption = "Show";
  box.backColor = 0x0000FFFF;  // yellow
  ShowAndExpose(form);
  const QImage picture = WidgetOf(box)->grab().toImage();
  // Well to the right of the short caption, so this pixel is background: the box's yellow, not the
  // form's grey.
  EXPECT_EQ(picture.pixelColor(150, 10).name(), "#ffff00");
}

TEST(ControlTest, CommandButtonClick) {
  ui::Window form(GuiToolkit(), "Form3");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::CommandButton& button = form.add<ui::CommandButton>("Command2");
  button.move(10, 10, 80, 24);
  button.caption = "Exit";
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  ShowAndExpose(form);
  // With no position given, QTest clicks the middle of the widget.
  QTest::mouseClick(WidgetOf(button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(WidgetAs<QPushButton>(button)->text(), "Exit");
}

TEST(ControlTest, LineCoversItsEndPointsAndLetsTheMouseThrough) {
  ui::Window form(GuiToolkit(), "FrmSpecial");
  form.scaleMode = ui::ScaleMode::Pixels;
  ui::Line& line = form.add<ui::Line>("lJoin");
  // The first end point is the lower right one, so the widget has to sort the coordinates. Both
  // ends count: 20 to 100 is 81 pixels and 10 to 60 is 51.
  line.x1 = 100;
  line.y1 = 60;
  line.x2 = 20;
  line.y2 = 10;
  const QWidget* w = WidgetOf(line);
  EXPECT_TRUE(w->geometry().contains(QRect(20, 10, 81, 51)));
  EXPECT_TRUE(w->testAttribute(Qt::WA_TransparentForMouseEvents));
  line.visible = false;
  // The window is not shown in this test, so isVisible() would be false in any case; isHidden()
  // tells the widget's own state.
  EXPECT_TRUE(w->isHidden());
}

// Shows the window with an empty picture control, so that each test changes a control already on
// the screen. The form must stay declared before the picture, which is a reference to a control
// the form makes.
class PictureTest : public ::testing::Test {
 protected:
  PictureTest() {
    form.scaleMode = ui::ScaleMode::Pixels;
    form.backColor = 0x00FFFFFF;
    picture.move(0, 0, 128, 96);
    ShowAndExpose(form);
  }
  std::string jpeg() const { return GuiToolkit().fileSystem().windowsPath(QUENLORY_GUI_DATA "/picture.jpg"); }
  // Grabs the window rather than the control's widget, so that places the picture leaves free come
  // out in the form's white.
  QImage drawn() const { return WidgetOf(form)->grab(QRect(0, 0, 128, 96)).toImage(); }

  ui::Window form{GuiToolkit(), "Form1"};
  ui::Picture& picture = form.add<ui::Picture>("Image1");
};

TEST_F(PictureTest, DrawsTheJpegAtItsSize) {
  picture.picture = jpeg();
  const QImage img = drawn();
  EXPECT_TRUE(NearColour(img.pixelColor(2, 2), QColor(200, 40, 40)));
  EXPECT_TRUE(NearColour(img.pixelColor(32, 24), QColor(40, 40, 200)));
  // Inside the 128 x 96 control but past the picture's own size, so the page shows.
  EXPECT_TRUE(NearColour(img.pixelColor(100, 80), Qt::white));
}

TEST_F(PictureTest, StretchedFillsTheControl) {
  picture.stretch = true;
  picture.picture = jpeg();
  const QImage img = drawn();
  // The blue found at 32, 24 in the unstretched picture now lies at twice that, and the red edge
  // reaches the control's far corner.
  EXPECT_TRUE(NearColour(img.pixelColor(64, 48), QColor(40, 40, 200)));
  EXPECT_TRUE(NearColour(img.pixelColor(124, 92), QColor(200, 40, 40)));
}

// Each change of size, look or file draws the picture anew.
TEST_F(PictureTest, ADrawnPictureFollowsEachChangeOfSizeLookAndFile) {
  picture.stretch = true;
  picture.picture = jpeg();
  // Draws the picture once before the steps begin, so that each of them has an earlier drawing to
  // replace.
  ASSERT_TRUE(NearColour(drawn().pixelColor(124, 92), QColor(200, 40, 40)));
  // The steps build on one another and must keep their order: the second changes nothing and only
  // looks at another point, and the last still has stretch off from the fourth.
  struct Step {
    const char* what;
    std::function<void()> change;
    QPoint at;
    QColor colour;
  } steps[] = {
      {"made smaller", [&] { picture.move(0, 0, 64, 48); }, {100, 80}, Qt::white},
      {"made smaller: the picture with it", [] {}, {32, 24}, QColor(40, 40, 200)},
      {"made larger again", [&] { picture.move(0, 0, 128, 96); }, {124, 92}, QColor(200, 40, 40)},
      {"no longer stretched", [&] { picture.stretch = false; }, {100, 80}, Qt::white},
      {"no file", [&] { picture.picture = ""; }, {32, 24}, Qt::white},
      {"the file again", [&] { picture.picture = jpeg(); }, {32, 24}, QColor(40, 40, 200)},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_TRUE(NearColour(drawn().pixelColor(step.at), step.colour)) << step.what;
  }
}

TEST_F(PictureTest, MissingOrBrokenPictureDrawsNothing) {
  // A path with no file, a file that is not an image, and an empty path.
  for (const std::string& path :
       {std::string("C:\\nothing\\here.jpg"), GuiToolkit().fileSystem().windowsPath(QUENLORY_GUI_DATA "/page.htm"),
        std::string()}) {
    picture.picture = path;
    EXPECT_TRUE(NearColour(drawn().pixelColor(10, 10), Qt::white)) << path;
  }
}

}  // namespace
}  // namespace quenlory::testing
