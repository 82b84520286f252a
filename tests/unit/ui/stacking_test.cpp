// The stacking of a window's controls: a new control goes on top of its
// siblings, as does one brought to front, but the browsers and movies stay
// over the lightweight controls, whenever these are added or raised.
#include <string>
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using Names = std::vector<std::string>;

// The lesson window's shape: the page browser and a movie, then labels.
class UiStacking : public WindowTest {
 protected:
  ui::Browser& wb1 = form.add<ui::Browser>("WB1");
  ui::Movie& f1 = form.add<ui::Movie>("F1");
  ui::ControlArray<ui::Label> tips{form, "Label15"};
};

TEST_F(UiStacking, ALabelLoadedAtRunTimeLiesUnderTheBrowserAndTheMovie) {
  tips.design(0);
  EXPECT_EQ(toolkit.stacking(form), Names({"Label15(0)", "WB1", "F1"}));
  tips.load(1).visible = true;
  EXPECT_EQ(toolkit.stacking(form), Names({"Label15(0)", "Label15(1)", "WB1", "F1"}));
}

TEST_F(UiStacking, WindowedControlsKeepTheOrderTheyWereBroughtToFrontIn) {
  wb1.bringToFront();
  form.add<ui::Line>("Line1");
  EXPECT_EQ(toolkit.stacking(form), Names({"Line1", "F1", "WB1"}));
}

TEST_F(UiStacking, ALabelBroughtToFrontGoesOverLabelsOnly) {
  ui::Label& first = tips.design(0);
  tips.design(1);
  first.bringToFront();
  EXPECT_EQ(toolkit.stacking(form), Names({"Label15(1)", "Label15(0)", "WB1", "F1"}));
}

TEST_F(UiStacking, EachContainerStacksItsOwnControls) {
  auto& box = form.add<ui::PictureBox>("Picture1");
  form.add<ui::Label>("Label1", &box);
  EXPECT_EQ(toolkit.stacking(form), Names({"Picture1", "WB1", "F1"}));
  EXPECT_EQ(toolkit.stacking(form, &box), Names({"Label1"}));
}

}  // namespace
}  // namespace quenlory::testing
