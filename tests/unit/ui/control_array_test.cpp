// Control arrays: designed elements, run-time copies of element 0, one
// handler for all of them.
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

class UiControlArray : public WindowTest {
 protected:
  void SetUp() override {
    ui::Label& model = lessons.design(0);
    model.caption = "Lesson";
    model.fontName = "a03";
    model.fontSize = 14.0;
    model.foreColor = 0x00FFFF;
    model.backStyle = ui::BackStyle::Transparent;
    model.move(100, 200, 300, 400);
    model.tag = "t";
    model.dragMode = ui::DragMode::Automatic;
  }
  ui::ControlArray<ui::Label> lessons{form, "lblLesson"};
};

TEST_F(UiControlArray, LoadCopiesElementZeroHidden) {
  ui::Label& copy = lessons.load(3);
  const ui::Label& model = lessons[0];
  EXPECT_EQ(copy.caption.get(), "Lesson");
  EXPECT_EQ(copy.fontName.get(), "a03");
  EXPECT_EQ(copy.fontSize.get(), 14.0);
  EXPECT_EQ(copy.foreColor.get(), 0x00FFFFu);
  EXPECT_EQ(copy.backStyle.get(), ui::BackStyle::Transparent);
  EXPECT_EQ(copy.dragMode.get(), ui::DragMode::Automatic);
  EXPECT_EQ(copy.tag.get(), "t");
  EXPECT_EQ(std::vector<int>({copy.left, copy.top, copy.width, copy.height}), std::vector<int>({100, 200, 300, 400}));
  EXPECT_FALSE(copy.visible.get());
  EXPECT_TRUE(model.visible.get());
  EXPECT_EQ(copy.displayName(), "lblLesson(3)");
  EXPECT_EQ(toolkit.control("Form1", "lblLesson(3)"), &copy);
}

TEST_F(UiControlArray, LoadCopiesTheModelAsItIsNow) {
  lessons[0].caption = "changed";
  EXPECT_EQ(lessons.load(1).caption.get(), "changed");
}

TEST_F(UiControlArray, ElementsShareOneHandlerWithTheirIndex) {
  lessons.load(2);
  lessons.load(5);
  std::vector<int> clicked;
  std::vector<std::pair<int, std::string>> dropped;
  lessons.onClick = [&](int i) { clicked.push_back(i); };
  lessons.onDragDrop = [&](int i, ui::Control& source, int, int) { dropped.emplace_back(i, source.displayName()); };

  lessons[5].onClick();
  lessons[0].onClick();
  lessons[2].onDragDrop(lessons[5], 1, 1);

  EXPECT_EQ(clicked, std::vector<int>({5, 0}));
  EXPECT_EQ(dropped, (std::vector<std::pair<int, std::string>>{{2, "lblLesson(5)"}}));
}

TEST_F(UiControlArray, UnloadRemovesTheElement) {
  lessons.load(3);
  lessons.unload(3);
  EXPECT_FALSE(lessons.contains(3));
  EXPECT_EQ(form.find("lblLesson(3)"), nullptr);
  EXPECT_EQ(toolkit.detachedControls(), std::vector<fake::ControlName>({{"Form1", "lblLesson(3)"}}));
  lessons.unload(3);  // already gone: nothing happens
  EXPECT_EQ(lessons.count(), 1u);
}

TEST_F(UiControlArray, MissingAndDuplicateElementsThrow) {
  EXPECT_THROW(lessons.at(1), std::out_of_range);
  EXPECT_THROW(lessons[7], std::out_of_range);
  EXPECT_THROW(lessons.load(0), std::invalid_argument);
  ui::ControlArray<ui::Label> empty(form, "lblEmpty");
  EXPECT_THROW(empty.load(1), std::out_of_range);  // no element 0 to copy
}

TEST_F(UiControlArray, BoundsFollowLoadsAndUnloads) {
  lessons.load(4);
  lessons.load(2);
  EXPECT_EQ(lessons.ubound(), 4);
  EXPECT_EQ(lessons.count(), 3u);
  lessons.unload(4);
  EXPECT_EQ(lessons.ubound(), 2);
}

}  // namespace
}  // namespace quenlory::testing
