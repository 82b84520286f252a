// Fake windows: showing, modal showing, focus, repaints, lookup by name.
#include <string>
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using Names = std::vector<std::string>;

// Checks how the fake toolkit tracks two windows, the fixture's form and form2. Showing and hiding
// change the order from back to front, and the toolkit also counts shows, repaints and clears. A
// modal showing calls the onModal hook, which plays the user's part while the window is open.
// Windows and controls are found again by name.
class FakeWindows : public WindowTest {
 protected:
  ui::Window form2{toolkit, "Form2"};
};

TEST_F(FakeWindows, LastShownIsOnTop) {
  form.show();
  form2.show();
  form.show();
  // The last entry is the front window. Showing Form1 again moves it to the front instead of
  // listing it twice, though both showings are counted.
  EXPECT_EQ(toolkit.zOrder(), Names({"Form2", "Form1"}));
  form.hide();
  EXPECT_EQ(toolkit.zOrder(), Names({"Form2"}));
  EXPECT_FALSE(form.visible());
  EXPECT_EQ(toolkit.showCount(form), 2);
}

TEST_F(FakeWindows, ModalShowingReturnsAtOnceByDefault) {
  // No hook is set, so nobody could close the window; the showing ends by itself and leaves it
  // hidden.
  form.showModal();
  EXPECT_FALSE(form.visible());
  EXPECT_FALSE(form.modal());
  EXPECT_TRUE(toolkit.zOrder().empty());
  EXPECT_EQ(toolkit.modalShowCount(form), 1);
}

TEST_F(FakeWindows, ModalHookDrivesTheShownWindow) {
  form2.show();
  auto& ok = form.add<ui::CommandButton>("Command1");
  ok.onClick = [&] { form.hide(); };
  bool wasModal = false;
  Names whileOpen;
  // Runs inside showModal, so the state is captured here; by the time the call returns, the window
  // is hidden again.
  toolkit.onModal = [&](ui::Window& w) {
    wasModal = w.visible() && w.modal();
    whileOpen = toolkit.zOrder();
    ok.onClick();
    EXPECT_FALSE(w.visible());
  };
  form.showModal();
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(whileOpen, Names({"Form2", "Form1"}));
  EXPECT_EQ(toolkit.zOrder(), Names({"Form2"}));
}

TEST_F(FakeWindows, ModalHookMayOpenAnotherModalWindow) {
  Names opened;
  toolkit.onModal = [&](ui::Window& w) {
    opened.push_back(w.name());
    // The hook is called for form2 as well. Without this test form2 would open itself again and
    // again.
    if (&w == &form) form2.showModal();
  };
  form.showModal();
  EXPECT_EQ(opened, Names({"Form1", "Form2"}));
  EXPECT_FALSE(form2.visible());
}

TEST_F(FakeWindows, FocusGoesWhereLastSet) {
  EXPECT_EQ(toolkit.focus(), std::nullopt);
  form.add<ui::CommandButton>("Command1").setFocus();
  EXPECT_EQ(toolkit.focus(), (fake::ControlName{"Form1", "Command1"}));
  form2.setFocus();
  // A window that holds the focus itself is reported with an empty control name.
  EXPECT_EQ(toolkit.focus(), (fake::ControlName{"Form2", ""}));
}

TEST_F(FakeWindows, RepaintsAndClearsAreCounted) {
  auto& label = form.add<ui::Label>("lblStatus");
  label.refresh();
  label.refresh();
  form.refresh();
  form.cls();
  EXPECT_EQ(toolkit.refreshCount(label), 2);
  // The two repaints of the label are not added to its window's count.
  EXPECT_EQ(toolkit.refreshCount(form), 1);
  EXPECT_EQ(toolkit.clearCount(form), 1);
  EXPECT_EQ(toolkit.refreshCount(form2), 0);
}

TEST_F(FakeWindows, LookupByName) {
  auto& label = form2.add<ui::Label>("Label9");
  EXPECT_EQ(toolkit.window("Form2"), &form2);
  EXPECT_EQ(toolkit.control("Form2", "Label9"), &label);
  // The label exists, but in Form2: a control is found only under its own window.
  EXPECT_EQ(toolkit.control("Form1", "Label9"), nullptr);
  EXPECT_EQ(toolkit.control("Form9", "Label9"), nullptr);
  EXPECT_EQ(toolkit.window("Form9"), nullptr);
}

}  // namespace
}  // namespace quenlory::testing
