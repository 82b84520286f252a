// Designs give twips; they land in the window's scale units by one rule, and
// a design record sets every property it carries.
#include <vector>

#include "platform/api/ui/design.h"
#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

TEST(UiTwips, PixelsAreTheNearestWholePixel) {
  struct Case {
    int twips;
    int pixels;
  };
  const std::vector<Case> cases = {{0, 0},  {7, 0},   {8, 1},      {15, 1},     {22, 1},      {23, 2},
                                   {-7, 0}, {-8, -1}, {-240, -16}, {-700, -47}, {10540, 703}, {11775, 785}};
  for (const Case& c : cases) EXPECT_EQ(ui::PixelsFromTwips(c.twips), c.pixels) << c.twips;
}

struct PlaceCase : Case {
  ui::ScaleMode scale;
  // For the line these four are read as x1, y1, x2 and y2, so its second pair is an end point and
  // not a size.
  int left, top, width, height;  // twips, as designed
  int units[4];                  // in the window's scale
};

class UiDesignScale : public WindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(UiDesignScale, TwipsLandInTheWindowsScale) {
  const PlaceCase& c = GetParam();
  // The scale has to be in place first, because the twips are converted to it when the controls
  // are placed.
  ui::Design(form, {.scale = c.scale});
  auto& picture = form.add<ui::Picture>("Image1");
  auto& label = form.add<ui::Label>("Label1");
  auto& line = form.add<ui::Line>("Line1");

  // The same numbers go in by three routes, Place, a label's design and a line's design, and all
  // must land on the same units.
  ui::Place(picture, c.left, c.top, c.width, c.height);
  ui::Design(label, {.left = c.left, .top = c.top, .width = c.width, .height = c.height});
  ui::Design(line, {.x1 = c.left, .y1 = c.top, .x2 = c.width, .y2 = c.height});

  EXPECT_EQ((std::vector<int>{picture.left, picture.top, picture.width, picture.height}),
            (std::vector<int>(std::begin(c.units), std::end(c.units))));
  EXPECT_EQ((std::vector<int>{label.left, label.top, label.width, label.height}),
            (std::vector<int>(std::begin(c.units), std::end(c.units))));
  EXPECT_EQ((std::vector<int>{line.x1, line.y1, line.x2, line.y2}),
            (std::vector<int>(std::begin(c.units), std::end(c.units))));
}

INSTANTIATE_TEST_SUITE_P(
    Scales, UiDesignScale,
    ::testing::Values(
        PlaceCase{{"twips window keeps them"}, ui::ScaleMode::Twips, -700, 75, 10540, 7935, {-700, 75, 10540, 7935}},
        PlaceCase{{"pixel window at 15 a pixel"}, ui::ScaleMode::Pixels, 7200, -240, 5220, 1215, {480, -16, 348, 81}},
        PlaceCase{{"pixel window rounds"}, ui::ScaleMode::Pixels, -700, 75, 10540, 7934, {-47, 5, 703, 529}}),
    CaseName());

TEST_F(WindowTest, ALabelDesignSetsEveryPropertyItCarries) {
  ui::Design(form, {.scale = ui::ScaleMode::Pixels});
  auto& label = form.add<ui::Label>("Label2");
  ui::Design(label, {.left = 9480,
                     .top = 1080,
                     .width = 2415,
                     .height = 855,
                     .font = "a08",
                     .size = 24,
                     .bold = true,
                     .color = 0x00102030,
                     .back = ui::BackStyle::Opaque,
                     .backColor = 0x00FFFFFF,
                     .border = ui::BorderStyle::FixedSingle,
                     .alignment = ui::Alignment::Center,
                     .dragMode = ui::DragMode::Automatic,
                     .toolTip = "Next page",
                     .visible = false,
                     .caption = "abc"});
  EXPECT_EQ(label.fontName.get(), "a08");
  EXPECT_EQ(label.fontSize.get(), 24);
  EXPECT_TRUE(label.fontBold.get());
  EXPECT_EQ(label.foreColor.get(), 0x00102030u);
  EXPECT_EQ(label.backStyle.get(), ui::BackStyle::Opaque);
  EXPECT_EQ(label.backColor.get(), 0x00FFFFFFu);
  EXPECT_EQ(label.borderStyle.get(), ui::BorderStyle::FixedSingle);
  EXPECT_EQ(label.alignment.get(), ui::Alignment::Center);
  EXPECT_EQ(label.dragMode.get(), ui::DragMode::Automatic);
  EXPECT_EQ(label.toolTip.get(), "Next page");
  EXPECT_FALSE(label.visible.get());
  EXPECT_FALSE(label.autoSize.get());
  EXPECT_EQ(label.caption.get(), "abc");
}

// 8 pixels a byte and 16 a line in the fake toolkit.
TEST_F(WindowTest, ALabelWithoutASizeSizesItselfAndASizedOneMayGrowDownwards) {
  ui::Design(form, {.scale = ui::ScaleMode::Pixels});
  auto& sizeless = form.add<ui::Label>("Label1");
  auto& growing = form.add<ui::Label>("Label2");
  ui::Design(sizeless, {.caption = "abc"});
  // 240 twips are 16 pixels, so the six bytes fill three lines and the height becomes 3 * 16 = 48,
  // in place of the 10 pixels that 150 twips would give.
  ui::Design(growing, {.width = 240, .height = 150, .autoSize = true, .wordWrap = true, .caption = "abcdef"});
  EXPECT_TRUE(sizeless.autoSize.get());
  EXPECT_EQ(sizeless.width.get(), 24);
  EXPECT_EQ(growing.width.get(), 16);  // the designed width stays: two bytes a line
  EXPECT_EQ(growing.height.get(), 48);
}

TEST_F(WindowTest, AWindowsOuterGeometryIsTwipsOnEveryScaleAndUnsetStaysAsItIs) {
  // The window's inside is measured in pixels, yet its own 1815 must not turn into 121.
  ui::Design(form, {.scale = ui::ScaleMode::Pixels, .left = 1815, .top = 1920, .width = 4620, .height = 2130});
  EXPECT_EQ((std::vector<int>{form.left, form.top, form.width, form.height}),
            (std::vector<int>{1815, 1920, 4620, 2130}));
  ui::Window maximised(toolkit, "Form2");
  // No geometry is given, so the four values are those the fake window began with; being maximised
  // does not change them.
  ui::Design(maximised, {.state = ui::WindowState::Maximized, .takesFocus = false});
  EXPECT_EQ((std::vector<int>{maximised.left, maximised.top, maximised.width, maximised.height}),
            (std::vector<int>{0, 0, 4800, 3600}));
  EXPECT_FALSE(maximised.takesFocus.get());
}

}  // namespace
}  // namespace quenlory::testing
