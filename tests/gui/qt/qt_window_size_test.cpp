// A window given another size than it was designed for (the window manager
// maximising it, a learner dragging its edge) shows the whole design: never
// cut off, centred between bars where the window is larger.
#include <ostream>

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/window.h"
#include "platform/qt/qt_display.h"
#include "tests/gui/qt/qt_gui_fixture.h"

namespace quenlory::testing {
namespace {

constexpr ui::Colour kPageColour = 0x00FFFFFF;  // white

// A borderless window of the design size (or maximised on the programs'
// screen) with a label in its bottom right corner, as the lesson window's
// card and page strip lie.
struct SizedWindow {
  ui::Window form{GuiToolkit(), "Form1"};
  ui::Label& corner = form.add<ui::Label>("lblCorner");

  bool maximised;

  explicit SizedWindow(bool maximise) : maximised(maximise) {
    form.scaleMode = ui::ScaleMode::Pixels;
    form.borderStyle = ui::WindowBorder::None;
    form.backColor = kPageColour;
    if (maximised) {
      form.windowState = ui::WindowState::Maximized;
    } else {
      form.width = qt::kVirtualScreenSize.width() * ui::TWIPS_PER_PIXEL;
      form.height = qt::kVirtualScreenSize.height() * ui::TWIPS_PER_PIXEL;
    }
    ShowAndExpose(form);
    const QSize design = designSize();
    corner.move(design.width() - 60, design.height() - 30, 60, 30);
  }
  QWidget& window() { return *WidgetOf(form); }
  QSize designSize() const { return maximised ? GuiRuntime().display().area().size() : qt::kVirtualScreenSize; }
  // Where the corner label lies in the window.
  QRect cornerInWindow() {
    QWidget* label = WidgetOf(corner);
    return QRect(label->mapTo(&window(), QPoint(0, 0)), label->size());
  }
};

struct SizeCase {
  const char* what;
  bool maximised;
  QSize change;  // added to the window's size
};
std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.what; }

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, ShowsTheWholeDesignCentred) {
  SizedWindow sized(GetParam().maximised);
  const QSize design = sized.designSize();
  sized.window().resize(sized.window().size() + GetParam().change);
  ASSERT_TRUE(WaitUntil([&] { return sized.window().size() == design.expandedTo(design + GetParam().change); }))
      << "the window is " << sized.window().width() << " x " << sized.window().height();

  // Nothing of the design lies outside the window, and the bars on either
  // side are alike.
  const QRect corner = sized.cornerInWindow();
  EXPECT_TRUE(sized.window().rect().contains(corner));
  const QSize bars = (sized.window().size() - design) / 2;
  EXPECT_EQ(corner.bottomRight() + QPoint(1, 1), QPoint(design.width(), design.height()) + QPoint(bars.width(), bars.height()));
  EXPECT_GE(sized.window().minimumWidth(), design.width());
  EXPECT_GE(sized.window().minimumHeight(), design.height());

  const QImage shot = sized.window().grab().toImage();
  SaveScreenshot(shot, std::string("window_size_") + (GetParam().maximised ? "maximised_" : "designed_") +
                           std::to_string(shot.width()) + "x" + std::to_string(shot.height()));
  const QPoint middle = shot.rect().center();
  EXPECT_EQ(shot.pixelColor(middle), QColor(Qt::white));
  if (bars.width() > 0) {
    EXPECT_EQ(shot.pixelColor(bars.width() / 2, middle.y()), QColor(Qt::black));
  }
  if (bars.height() > 0) {
    EXPECT_EQ(shot.pixelColor(middle.x(), bars.height() / 2), QColor(Qt::black));
  }
}

const SizeCase kSizeCases[] = {
    {"larger than designed", false, {100, 100}},
    {"wider only", false, {200, 0}},
    {"smaller than designed", false, {-100, -100}},
    {"maximised window made larger", true, {200, 100}},
    {"maximised window made smaller", true, {-300, -200}},
};
INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeTest, ::testing::ValuesIn(kSizeCases));

}  // namespace
}  // namespace quenlory::testing
