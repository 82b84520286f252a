// A window given another size than it was designed for (the window manager
// maximising it, a learner dragging its edge) shows the whole design, scaled
// to fit it with its shape kept and centred between black bars: smaller or
// larger, never cut off. What the form hears back (the mouse) stays in its
// design units.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>

#include <QImage>
#include <QTest>
#include <QWindow>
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
// card and page strip lie, and a picture at its own size in the top left.
struct SizedWindow {
  ui::Window form{GuiToolkit(), "Form1"};
  ui::Label& corner = form.add<ui::Label>("lblCorner");
  ui::Picture& picture = form.add<ui::Picture>("Image1");
  // A frame holding a label, as the boards hold their rows.
  ui::Frame& frame = form.add<ui::Frame>("Frame1");
  ui::Label& inFrame = form.add<ui::Label>("lblInFrame", &frame);
  ui::CheckBox& check = form.add<ui::CheckBox>("chkSound");
  ui::Line& line = form.add<ui::Line>("Line1");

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
    corner.caption = "Corner";
    corner.move(design.width() - 60, design.height() - 30, 60, 30);
    picture.picture = GuiToolkit().fileSystem().windowsPath(QUENLORY_GUI_DATA "/picture.jpg");
    picture.move(0, 0, 100, 100);
    frame.caption = "Frame";
    frame.move(300, 200, 200, 100);
    inFrame.caption = "In the frame";
    inFrame.move(10, 30, 120, 20);
    check.caption = "Sound";
    check.move(520, 200, 120, 20);
    line.x1 = 300;
    line.y1 = 350;
    line.x2 = 500;
    line.y2 = 350;
  }
  qt::WindowWidget& window() { return *WidgetOf(form); }
  QSize designSize() const { return maximised ? GuiRuntime().display().area().size() : qt::kVirtualScreenSize; }
  // Where a widget of the window lies in it.
  QRect inWindow(QWidget& widget) { return QRect(widget.mapTo(&window(), QPoint(0, 0)), widget.size()); }
};

struct SizeCase {
  const char* what;
  bool maximised;
  QSize change;  // added to the window's size
};
std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.what; }

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {
 protected:
  SizedWindow sized{GetParam().maximised};

  void SetUp() override {
    const QSize design = sized.designSize();
    // The least a window may be is a quarter of its design each way.
    wanted = (sized.window().size() + GetParam().change).expandedTo(design / 4);
    sized.window().resize(sized.window().size() + GetParam().change);
    ASSERT_TRUE(WaitUntil([&] { return sized.window().size() == wanted; }))
        << "the window is " << sized.window().width() << " x " << sized.window().height();
    QTest::qWait(50);
    content = sized.inWindow(*sized.window().content());
    scale = static_cast<double>(content.width()) / design.width();
  }

  QSize wanted;
  QRect content;  // the design as drawn, in the window
  double scale = 1;
};

TEST_P(WindowSizeTest, ShowsTheWholeDesignScaledToFitAndCentred) {
  const QSize design = sized.designSize();
  qt::WindowWidget& window = sized.window();
  EXPECT_NEAR(window.designScale(), scale, 0.01);

  // The design fills the window one way, keeps its shape, and has even
  // bars the other way.
  EXPECT_TRUE(content.width() == window.width() || content.height() == window.height())
      << "the design is drawn " << content.width() << " x " << content.height() << " in a window of " << window.width()
      << " x " << window.height();
  EXPECT_LE(std::abs(content.width() * design.height() - content.height() * design.width()),
            std::max(design.width(), design.height()))
      << "the design's shape is lost: " << content.width() << " x " << content.height();
  // (QSize's division rounds half up.)
  const QSize bars((window.width() - content.width()) / 2, (window.height() - content.height()) / 2);
  EXPECT_EQ(content.topLeft(), QPoint(bars.width(), bars.height()));
  EXPECT_LE(window.minimumWidth(), design.width() / 4);
  EXPECT_LE(window.minimumHeight(), design.height() / 4);

  // The corner label lies in the design's corner at the design's scale, its
  // text with it.
  QWidget& cornerWidget = *WidgetOf(sized.corner);
  const QRect corner = sized.inWindow(cornerWidget);
  EXPECT_TRUE(window.rect().contains(corner));
  EXPECT_EQ(corner.bottomRight(), content.bottomRight());
  EXPECT_NEAR(corner.width(), 60 * scale, 1);
  EXPECT_NEAR(corner.height(), 30 * scale, 1);
  // Its font at most its share of the design's 11 pixels, so the text
  // never outgrows its label, and within a pixel of it.
  EXPECT_LE(cornerWidget.font().pixelSize(), 11 * scale + 1e-6);
  EXPECT_GT(cornerWidget.font().pixelSize(), 11 * scale - 1);

  // A control in a frame keeps its place in the frame, scaled alike.
  const QRect frame = sized.inWindow(*WidgetOf(sized.frame));
  const QRect inFrame = sized.inWindow(*WidgetOf(sized.inFrame));
  EXPECT_NEAR(frame.left(), content.left() + 300 * scale, 1);
  EXPECT_NEAR(inFrame.left() - frame.left(), 10 * scale, 1);
  EXPECT_NEAR(inFrame.top() - frame.top(), 30 * scale, 1);
  EXPECT_NEAR(inFrame.width(), 120 * scale, 1);
  EXPECT_TRUE(frame.contains(inFrame));

  const QImage shot = window.grab().toImage();
  SaveScreenshot(shot, std::string("window_size_") + (GetParam().maximised ? "maximised_" : "designed_") +
                           std::to_string(shot.width()) + "x" + std::to_string(shot.height()));
  const QPoint middle = content.center();
  EXPECT_EQ(shot.pixelColor(middle), QColor(Qt::white));
  if (bars.width() > 0) {
    EXPECT_EQ(shot.pixelColor(bars.width() / 2, middle.y()), QColor(Qt::black));
  }
  if (bars.height() > 0) {
    EXPECT_EQ(shot.pixelColor(middle.x(), bars.height() / 2), QColor(Qt::black));
  }
  // The picture at its own size times the scale: its red bottom right
  // corner inside, the page's white just past it.
  const QPoint picture = content.topLeft();
  const auto at = [&](double x, double y) {
    return shot.pixelColor(picture + QPoint(static_cast<int>(x * scale), static_cast<int>(y * scale)));
  };
  EXPECT_TRUE(NearColour(at(61, 45), QColor(200, 40, 40)))
      << "the picture's corner is " << at(61, 45).name().toStdString();
  EXPECT_TRUE(NearColour(at(68, 52), Qt::white)) << "past the picture is " << at(68, 52).name().toStdString();
}

// A click where the window shows a control reaches that control, and the
// form hears it in design pixels; a control made after the window changed
// its size is placed at the scale too.
TEST_P(WindowSizeTest, TheMouseReachesTheControlsAndTheFormHearsDesignPixels) {
  const QSize design = sized.designSize();
  ui::CommandButton& button = sized.form.add<ui::CommandButton>("cmdMiddle");
  button.caption = "Middle";
  button.move(design.width() / 2 - 50, design.height() / 2 - 15, 100, 30);
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  std::optional<QPoint> down;
  sized.corner.onMouseDown = [&](ui::MouseButton, int x, int y) { down = QPoint(x, y); };
  QTest::qWait(50);

  QWindow& native = *sized.window().windowHandle();
  const auto designed = [&](QPoint p) {
    return content.topLeft() +
           QPoint(static_cast<int>(std::lround(p.x() * scale)), static_cast<int>(std::lround(p.y() * scale)));
  };
  QTest::mouseClick(&native, Qt::LeftButton, {}, designed({design.width() / 2, design.height() / 2}));
  EXPECT_TRUE(WaitUntil([&] { return clicks == 1; })) << "the click on the button's middle was not heard";

  // 40, 20 inside the corner label, in design pixels.
  QTest::mouseClick(&native, Qt::LeftButton, {}, designed({design.width() - 20, design.height() - 10}));
  ASSERT_TRUE(WaitUntil([&] { return down.has_value(); })) << "the corner label heard no press";
  EXPECT_NEAR(down->x(), 40, 2);
  EXPECT_NEAR(down->y(), 20, 2);
}

// A label dragged and dropped on the window's background and on the
// picture: the form hears where, in design pixels from the design's (or the
// picture's) top left, not from the window's bars.
TEST_P(WindowSizeTest, TheFormHearsDropsInDesignPixels) {
  std::optional<QPoint> onWindow, onPicture;
  sized.form.onDragDrop = [&](ui::Control&, int x, int y) { onWindow = QPoint(x, y); };
  sized.picture.onDragDrop = [&](ui::Control&, int x, int y) { onPicture = QPoint(x, y); };
  sized.corner.dragMode = ui::DragMode::Automatic;
  QWidget& source = *WidgetOf(sized.corner);
  const auto drop = [&](QPoint design) {
    const QPoint inWindow = content.topLeft() + QPoint(static_cast<int>(std::lround(design.x() * scale)),
                                                       static_cast<int>(std::lround(design.y() * scale)));
    const QPoint inSource = source.mapFrom(&sized.window(), inWindow);
    QTest::mousePress(&source, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(&source, inSource);
    QTest::mouseRelease(&source, Qt::LeftButton, {}, inSource);
  };
  drop({200, 150});
  ASSERT_TRUE(onWindow.has_value()) << "no drop on the window";
  EXPECT_NEAR(onWindow->x(), 200, 2);
  EXPECT_NEAR(onWindow->y(), 150, 2);
  drop({40, 30});
  ASSERT_TRUE(onPicture.has_value()) << "no drop on the picture";
  EXPECT_NEAR(onPicture->x(), 40, 2);
  EXPECT_NEAR(onPicture->y(), 30, 2);
}

const SizeCase kSizeCases[] = {
    {"larger than designed", false, {100, 100}},        {"wider only", false, {200, 0}},
    {"smaller than designed", false, {-100, -100}},     {"smaller than a quarter of the design", false, {-700, -500}},
    {"maximised window made larger", true, {200, 100}}, {"maximised window made smaller", true, {-300, -200}},
};
INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeTest, ::testing::ValuesIn(kSizeCases));

// At the design's own size nothing moves: every control where the design
// puts it, to the pixel, as the window drew it before it could scale.
TEST(WindowAtItsDesignSizeTest, PlacesEveryControlAtItsDesignPixels) {
  SizedWindow sized(false);
  sized.window().resize(qt::kVirtualScreenSize + QSize(200, 0));
  ASSERT_TRUE(WaitUntil([&] { return sized.window().width() == qt::kVirtualScreenSize.width() + 200; }));
  EXPECT_EQ(sized.window().designScale(), 1.0);
  EXPECT_EQ(sized.inWindow(*WidgetOf(sized.corner)), QRect(100 + 740, 570, 60, 30));
  EXPECT_EQ(WidgetOf(sized.corner)->font().pixelSize(), 11);
}

}  // namespace
}  // namespace quenlory::testing
