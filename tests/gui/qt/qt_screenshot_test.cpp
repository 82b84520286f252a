// Captions drawn for real: a Wingdings check mark, Windows-1256 Arabic and
// a course font must draw glyphs. The pictures are kept in the screenshots
// folder for a person to look at.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "platform/api/ui/window.h"
#include "platform/qt/caption_text.h"
#include "platform/qt/qt_fonts.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

// One label, black on white, drawn and saved; its picture.
QImage DrawCaption(const std::string& name, const std::string& font, const std::string& caption) {
  ui::Window form(GuiToolkit(), "FrmSpecial");
  form.scaleMode = ui::ScaleMode::Pixels;
  form.backColor = 0x00FFFFFF;
  ui::Label& label = form.add<ui::Label>("lRight");
  label.move(0, 0, 160, 41);
  label.fontName = font;
  label.fontSize = 20.25;
  label.backStyle = ui::BackStyle::Opaque;
  label.backColor = 0x00FFFFFF;
  label.alignment = ui::Alignment::Center;
  label.caption = caption;
  ShowAndExpose(form);
  const QImage image = WidgetOf(label)->grab().toImage();
  SaveScreenshot(image, name);
  return image;
}

TEST(CaptionScreenshotTest, WingdingsMarksDraw) {
  const QImage check = DrawCaption("wingdings_check", "Wingdings", "\xFC");
  const QImage cross = DrawCaption("wingdings_cross", "Wingdings", "\xFB");
  EXPECT_GT(PixelsUnlike(check, Qt::white), 30);
  EXPECT_GT(PixelsUnlike(cross, Qt::white), 30);
  EXPECT_NE(check, cross);
}

TEST(CaptionScreenshotTest, Windows1256ArabicDraws) {
  const QImage arabic = DrawCaption("arabic_cp1256", "DejaVu Sans", "\xE3\xD1\xCD\xC8\xC7");
  EXPECT_GT(PixelsUnlike(arabic, Qt::white), 50);
}

TEST(CaptionScreenshotTest, CourseFontDrawsItsGlyphs) {
  if (!QFile::exists(QUENLORY_COURSE_FONT_FILE)) GTEST_SKIP() << "no course font at " QUENLORY_COURSE_FONT_FILE;
  ASSERT_GE(QFontDatabase::addApplicationFont(QUENLORY_COURSE_FONT_FILE), 0);
  // The codes the shaper gives for the word "kitab" (book): the font must
  // draw them, not boxes.
  const std::string kitab = "\x44\x43\x4D\xEB";
  const QFontMetrics metrics(qt::ToQFont("a01", 20.25, false));
  for (const char code : kitab)
    EXPECT_TRUE(metrics.inFontUcs4(qt::kCourseFontCodeBase + static_cast<unsigned char>(code))) << int(code);
  const QImage course = DrawCaption("course_font_a01", "a01", kitab);
  EXPECT_GT(PixelsUnlike(course, Qt::white), 30);
}

}  // namespace
}  // namespace quenlory::testing
