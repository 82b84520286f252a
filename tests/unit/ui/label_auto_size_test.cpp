// A label of automatic size takes the size of its caption in its font, in its
// window's scale units.
#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

struct SizeCase : Case {
  ui::ScaleMode scale;
  std::string caption;
  ui::BorderStyle border;
  int width;
  int height;
};

class UiLabelAutoSize : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(UiLabelAutoSize, SizeFollowsCaption) {
  const SizeCase& c = GetParam();
  form.scaleMode = c.scale;
  auto& label = form.add<ui::Label>("Label1");
  label.borderStyle = c.border;
  label.autoSize = true;
  label.caption = c.caption;
  EXPECT_EQ(label.width.get(), c.width);
  EXPECT_EQ(label.height.get(), c.height);
}

// 8 pixels a byte, 16 pixels high, 15 twips a pixel.
INSTANTIATE_TEST_SUITE_P(
    Sizes, UiLabelAutoSize,
    ::testing::Values(
        SizeCase{{"twips"}, ui::ScaleMode::Twips, "abc", ui::BorderStyle::None, 360, 240},
        SizeCase{{"pixels"}, ui::ScaleMode::Pixels, "abc", ui::BorderStyle::None, 24, 16},
        SizeCase{{"bordered twips"}, ui::ScaleMode::Twips, "ab", ui::BorderStyle::FixedSingle, 270, 270},
        SizeCase{{"bordered pixels"}, ui::ScaleMode::Pixels, "ab", ui::BorderStyle::FixedSingle, 18, 18},
        SizeCase{{"empty caption"}, ui::ScaleMode::Pixels, "", ui::BorderStyle::None, 0, 16},
        SizeCase{{"two lines"}, ui::ScaleMode::Pixels, "ab\r\ncd", ui::BorderStyle::None, 48, 32},
        SizeCase{{"byte count not letters"}, ui::ScaleMode::Pixels, "\xC7\xE1\xD3", ui::BorderStyle::None, 24, 16}),
    CaseName());

class UiLabelAutoSizeFollow : public WindowTest {
 protected:
  void SetUp() override {
    form.scaleMode = ui::ScaleMode::Pixels;
    label.caption = "abcd";
  }
  ui::Label& label = form.add<ui::Label>("Label1");
};

TEST_F(UiLabelAutoSizeFollow, SwitchingOnSizesAtOnce) {
  label.width = 5;
  label.autoSize = true;
  EXPECT_EQ(label.width.get(), 32);
  EXPECT_EQ(label.height.get(), 16);
}

TEST_F(UiLabelAutoSizeFollow, FontChangesResize) {
  label.autoSize = true;
  toolkit.setCharWidth(10);
  toolkit.setTextHeight(20);
  label.fontSize = 12.0;
  EXPECT_EQ(label.width.get(), 40);
  EXPECT_EQ(label.height.get(), 20);
}

TEST_F(UiLabelAutoSizeFollow, FixedSizeLabelKeepsItsSize) {
  label.move(0, 0, 7, 9);
  label.caption = "a much longer caption";
  label.fontName = "a01";
  EXPECT_EQ(label.width.get(), 7);
  EXPECT_EQ(label.height.get(), 9);
}

TEST_F(UiLabelAutoSizeFollow, OtherWritesDoNotResize) {
  label.autoSize = true;
  label.width = 5;
  label.foreColor = 0xFF;
  label.left = 3;
  EXPECT_EQ(label.width.get(), 5);
}

// The translation popup's way of sizing a long text: one line first, then a
// fixed width with word wrap, so that the label grows downwards.
TEST_F(UiLabelAutoSizeFollow, WordWrapKeepsTheWidthAndGrowsDownwards) {
  label.wordWrap = false;
  label.autoSize = true;
  label.caption = "one two three four five six";  // 27 bytes, 216 pixels
  EXPECT_EQ(label.width.get(), 216);
  label.autoSize = false;
  label.width = 80;  // ten bytes a row
  label.wordWrap = true;
  label.autoSize = true;
  EXPECT_EQ(label.width.get(), 80);
  EXPECT_EQ(label.height.get(), 3 * 16);  // "one two ", "three four ", "five six"
}

TEST_F(UiLabelAutoSizeFollow, WordWrapBreaksAWordLongerThanTheRow) {
  label.width = 40;  // five bytes a row
  label.wordWrap = true;
  label.autoSize = true;
  label.caption = "abcdefghijkl";
  EXPECT_EQ(label.height.get(), 3 * 16);
}

}  // namespace
}  // namespace quenlory::testing
