// The fake display: enumerating its modes and switching between them.
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/fake_display.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

using fake::DisplayMode;
using platform::DisplayModeRecord;
using platform::DM_BITSPERPEL;
using platform::DM_DISPLAYFREQUENCY;
using platform::DM_PELSHEIGHT;
using platform::DM_PELSWIDTH;

// The display starts in the second mode. The two modes differ in width, height, depth and
// frequency, so a test can tell which fields a change took over and which it kept.
fake::FakeDisplay TwoModes() {
  return fake::FakeDisplay({{800, 600, 32, 60}, {1024, 768, 16, 75}}, {1024, 768, 16, 75});
}

// Indexes start at 0, and the current mode plays no part in the order. Both ends are checked: 2 is
// one past the last mode, and -1 must be refused too.
TEST(FakeDisplay, EnumeratesItsModesThenStops) {
  fake::FakeDisplay display = TwoModes();
  DisplayModeRecord m;
  ASSERT_TRUE(display.enumDisplaySettings(1, m));
  EXPECT_EQ(m.fields, DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY);
  EXPECT_EQ(std::vector<std::uint32_t>({m.pixelWidth, m.pixelHeight, m.bitsPerPixel, m.frequency}),
            std::vector<std::uint32_t>({1024, 768, 16, 75}));
  EXPECT_TRUE(display.enumDisplaySettings(0, m));
  EXPECT_FALSE(display.enumDisplaySettings(2, m));
  EXPECT_FALSE(display.enumDisplaySettings(-1, m));
}

// For a refused request, after is the starting mode, because a failed change must leave the
// display as it was.
struct ChangeCase : Case {
  DisplayModeRecord request;
  long result;
  DisplayMode after;
};

class FakeDisplayChange : public ::testing::TestWithParam<ChangeCase> {};

// The change is recorded with its result whether it was applied or refused, so the list has one
// entry in every case.
TEST_P(FakeDisplayChange, AppliesOnlyListedModes) {
  const ChangeCase& c = GetParam();
  fake::FakeDisplay display = TwoModes();
  EXPECT_EQ(display.changeDisplaySettings(c.request, 0), c.result);
  EXPECT_EQ(display.current(), c.after);
  EXPECT_EQ(display.screenWidthPixels(), static_cast<int>(c.after.width));
  EXPECT_EQ(display.screenHeightPixels(), static_cast<int>(c.after.height));
  ASSERT_EQ(display.changes().size(), 1u);
  EXPECT_EQ(display.changes()[0].result, c.result);
}

// The field mask decides which values of a request count. With WH alone, 800x600 matches the
// listed 800x600x32 mode, yet the display keeps its own depth 16 and frequency 75. Naming a depth
// of 8 as well makes the same size fail, and so does giving a width of 800 without its flag.
constexpr std::uint32_t WH = DM_PELSWIDTH | DM_PELSHEIGHT;

INSTANTIATE_TEST_SUITE_P(
    Changes, FakeDisplayChange,
    ::testing::Values(
        ChangeCase{
            {"size only keeps depth"}, {WH, 0, 800, 600, 0}, platform::DISP_CHANGE_SUCCESSFUL, {800, 600, 16, 75}},
        ChangeCase{{"whole mode"},
                   {WH | DM_BITSPERPEL | DM_DISPLAYFREQUENCY, 32, 800, 600, 60},
                   platform::DISP_CHANGE_SUCCESSFUL,
                   {800, 600, 32, 60}},
        ChangeCase{{"unlisted size"}, {WH, 0, 640, 480, 0}, platform::DISP_CHANGE_BADMODE, {1024, 768, 16, 75}},
        ChangeCase{{"unlisted depth"},
                   {WH | DM_BITSPERPEL, 8, 800, 600, 0},
                   platform::DISP_CHANGE_BADMODE,
                   {1024, 768, 16, 75}},
        ChangeCase{
            {"width not named"}, {DM_PELSHEIGHT, 0, 800, 600, 0}, platform::DISP_CHANGE_BADMODE, {1024, 768, 16, 75}}),
    CaseName());

// The second request returns to the starting size, so both changes succeed, and its flags value of
// 4 has to be stored with that entry and not with the first.
TEST(FakeDisplay, RecordsEveryChangeWithItsFlags) {
  fake::FakeDisplay display = TwoModes();
  display.changeDisplaySettings({WH, 0, 800, 600, 0}, 0);
  display.changeDisplaySettings({WH, 0, 1024, 768, 0}, 4);
  ASSERT_EQ(display.changes().size(), 2u);
  EXPECT_EQ(display.changes()[1].request.pixelWidth, 1024u);
  EXPECT_EQ(display.changes()[1].flags, 4u);
  EXPECT_EQ(display.current().width, 1024u);
}

}  // namespace
}  // namespace quenlory::testing
