// Control arrays: designed elements, run-time copies of element 0, one
// handler for all of them.
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

// Checks how a control array makes, finds and removes its elements, first on labels and then on
// the other control kinds. SetUp designs element 0 as the model; load(n) copies the model's
// current properties into a new hidden element, which the form and the fake toolkit then know as
// "lblLesson(n)". Handlers are set once on the array and receive the index of the element that
// raised the event. The typed test at the end repeats the copy check, with a Setting
// specialisation supplying one property of the kind in question.
class UiControlArray : public WindowTest {
 protected:
  void SetUp() override {
    // The model's visibility is left alone, so that a hidden copy can be put down to load() and
    // not to copying.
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
  // The peer is looked up by name and must be this very object, not another one with equal
  // properties.
  EXPECT_EQ(toolkit.control("Form1", "lblLesson(3)"), &copy);
}

TEST_F(UiControlArray, LoadCopiesTheModelAsItIsNow) {
  // Changed after SetUp but before the load, so a copy taken when element 0 was designed would
  // still say "Lesson".
  lessons[0].caption = "changed";
  EXPECT_EQ(lessons.load(1).caption.get(), "changed");
}

TEST_F(UiControlArray, ElementsShareOneHandlerWithTheirIndex) {
  lessons.load(2);
  lessons.load(5);
  std::vector<int> clicked;
  std::vector<std::pair<int, std::string>> dropped;
  // Set after the elements are loaded, and still reached by them: an element passes its events on
  // to whatever handler the array holds when the event comes.
  lessons.onClick = [&](int i) { clicked.push_back(i); };
  lessons.onDragDrop = [&](int i, ui::Control& source, int, int) { dropped.emplace_back(i, source.displayName()); };

  lessons[5].onClick();
  lessons[0].onClick();
  // The index names the element dropped on, here 2, while the source is the one that was dragged,
  // here 5.
  lessons[2].onDragDrop(lessons[5], 1, 1);

  EXPECT_EQ(clicked, std::vector<int>({5, 0}));
  EXPECT_EQ(dropped, (std::vector<std::pair<int, std::string>>{{2, "lblLesson(5)"}}));
}

TEST_F(UiControlArray, UnloadRemovesTheElement) {
  lessons.load(3);
  lessons.unload(3);
  // The element has to go from three places: the array, the form's list of controls and the
  // toolkit, which records the detached peer.
  EXPECT_FALSE(lessons.contains(3));
  EXPECT_EQ(form.find("lblLesson(3)"), nullptr);
  EXPECT_EQ(toolkit.detachedControls(), std::vector<fake::ControlName>({{"Form1", "lblLesson(3)"}}));
  lessons.unload(3);  // already gone: nothing happens
  EXPECT_EQ(lessons.count(), 1u);
}

TEST_F(UiControlArray, MissingAndDuplicateElementsThrow) {
  EXPECT_THROW(lessons.at(1), std::out_of_range);
  // Subscripting checks its index as at() does; it neither creates an element nor returns a stray
  // reference.
  EXPECT_THROW(lessons[7], std::out_of_range);
  // Element 0 exists since SetUp, and loading an index already in use is refused rather than
  // replacing the element.
  EXPECT_THROW(lessons.load(0), std::invalid_argument);
  ui::ControlArray<ui::Label> empty(form, "lblEmpty");
  EXPECT_THROW(empty.load(1), std::out_of_range);  // no element 0 to copy
}

TEST_F(UiControlArray, BoundsFollowLoadsAndUnloads) {
  lessons.load(4);
  lessons.load(2);
  // Indexes may have gaps and come in any order. With 0, 2 and 4 present the upper bound is 4 but
  // the count is 3, so a loop up to ubound() must ask contains() first.
  EXPECT_EQ(lessons.ubound(), 4);
  EXPECT_EQ(lessons.count(), 3u);
  lessons.unload(4);
  // The bound falls to the highest element left, 2, and not to 3.
  EXPECT_EQ(lessons.ubound(), 2);
}

// Every control kind loads at run time as a copy of element 0: one setting
// of its own kind shows that the copy is its kind's.
template <class T>
struct Setting;
// The general template is declared but has no body, so a kind added to Kinds without its own
// Setting does not compile. A set() must leave the position, size and tag alone, because the test
// compares those as well.
template <>
struct Setting<ui::Line> {
  static void set(ui::Line& c) { c.x2 = 77; }
  static bool copied(const ui::Line& c) { return c.x2.get() == 77; }
};
template <>
struct Setting<ui::Picture> {
  static void set(ui::Picture& c) { c.picture = "C:\\Quenlory\\Images\\a.jpg"; }
  static bool copied(const ui::Picture& c) { return c.picture.get() == "C:\\Quenlory\\Images\\a.jpg"; }
};
template <>
struct Setting<ui::PictureBox> {
  static void set(ui::PictureBox& c) { c.backColor = 0x123456; }
  static bool copied(const ui::PictureBox& c) { return c.backColor.get() == 0x123456u; }
};
template <>
struct Setting<ui::Frame> {
  static void set(ui::Frame& c) { c.caption = "Row"; }
  static bool copied(const ui::Frame& c) { return c.caption.get() == "Row"; }
};
template <>
struct Setting<ui::Timer> {
  static void set(ui::Timer& c) { c.interval = 250; }
  static bool copied(const ui::Timer& c) { return c.interval.get() == 250; }
};
template <>
struct Setting<ui::FileListBox> {
  static void set(ui::FileListBox& c) { c.path = "C:\\Quenlory"; }
  static bool copied(const ui::FileListBox& c) { return c.path.get() == "C:\\Quenlory"; }
};
template <>
struct Setting<ui::CheckBox> {
  static void set(ui::CheckBox& c) { c.value = 1; }
  static bool copied(const ui::CheckBox& c) { return c.value.get() == 1; }
};
template <>
struct Setting<ui::CommandButton> {
  static void set(ui::CommandButton& c) { c.caption = "OK"; }
  static bool copied(const ui::CommandButton& c) { return c.caption.get() == "OK"; }
};
template <>
struct Setting<ui::Movie> {
  static void set(ui::Movie& c) { c.movie = "C:\\Quenlory\\Data\\but.swf"; }
  static bool copied(const ui::Movie& c) { return c.movie.get() == "C:\\Quenlory\\Data\\but.swf"; }
};
template <>
struct Setting<ui::Browser> {  // a page is shown by navigating, never copied
  static void set(ui::Browser& c) { c.navigate2("C:\\page.htm"); }
  // The sense is turned round here: true means that the page did not come along with the copy.
  static bool copied(const ui::Browser& c) { return c.lastNavigation().empty(); }
};
template <>
struct Setting<ui::SoundPlayer> {  // a sound is opened, never copied
  static void set(ui::SoundPlayer& c) { c.open("C:\\a.wav"); }
  // True when the copy has no file open, although the model has opened one.
  static bool copied(const ui::SoundPlayer& c) { return c.fileName().empty(); }
};

// The base does not depend on T, but the test body is itself a template, so it must reach
// inherited members through this->.
template <class T>
class UiControlArrayOfEveryKind : public WindowTest {};

using Kinds = ::testing::Types<ui::Line, ui::Picture, ui::PictureBox, ui::Frame, ui::Timer, ui::FileListBox,
                               ui::CheckBox, ui::CommandButton, ui::Movie, ui::Browser, ui::SoundPlayer>;
TYPED_TEST_SUITE(UiControlArrayOfEveryKind, Kinds);

TYPED_TEST(UiControlArrayOfEveryKind, LoadCopiesElementZeroHidden) {
  ui::ControlArray<TypeParam> array(this->form, "ctl");
  TypeParam& model = array.design(0);
  model.move(10, 20, 30, 40);
  model.tag = "t";
  // Comes after move(), so that a line's x2 of 77 is not overwritten by the placing.
  Setting<TypeParam>::set(model);
  const TypeParam& copy = array.load(1);
  EXPECT_TRUE(Setting<TypeParam>::copied(copy));
  EXPECT_EQ(std::vector<int>({copy.left, copy.top, copy.width, copy.height}), std::vector<int>({10, 20, 30, 40}));
  EXPECT_EQ(copy.tag.get(), "t");
  // Holds for the kinds that show nothing as well, such as the timer: load() hides the copy
  // whatever its kind.
  EXPECT_FALSE(copy.visible.get());
  EXPECT_EQ(this->toolkit.control("Form1", "ctl(1)"), &copy);
}

}  // namespace
}  // namespace quenlory::testing
