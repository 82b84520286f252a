// The size a web view's drawing widget needs to have its page drawn to its
// edges by Qt Quick's software renderer, on the screens learners have: the
// browsers of the index (729 x 441 pixels), the wide and card lesson pages
// (713 x 465, 561 x 478) and help (648 x 468), scaled by 1.6 (1280 x 1024)
// and 1.8 (1920 x 1080).
#include <ostream>

#include <QSize>

#include <gtest/gtest.h>

#include "platform/qt/software_render_size.h"
#include "tests/unit/ui/case_name.h"

// Sizes in failures as "730 x 441".
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

namespace quenlory::testing {
namespace {

struct SizeCase : Case {
  QSize placed;
  qreal ratio;
  QSize drawnWhole;
};

class SizeRenderedWhole : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeRenderedWhole, IsTheLeastSizeTheRendererFills) {
  EXPECT_EQ(qt::SizeRenderedWhole(GetParam().placed, GetParam().ratio), GetParam().drawnWhole);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SizeRenderedWhole,
    ::testing::Values(
        // 729 x 1.8 = 1312.2: an image of 1312 pixels, 728 drawn; 730 x 1.8 = 1314.
        SizeCase{{"index at 1.8"}, {729, 441}, 1.8, {730, 441}},
        SizeCase{{"index at 1.6"}, {729, 441}, 1.6, {730, 441}},
        // 713 x 1.8 = 1283.4 and 714 x 1.8 = 1285.2 round down, 715 x 1.8 is whole.
        SizeCase{{"wide page at 1.8"}, {713, 465}, 1.8, {715, 465}},
        SizeCase{{"wide page at 1.6"}, {713, 465}, 1.6, {713, 465}},
        SizeCase{{"card page at 1.8"}, {561, 478}, 1.8, {561, 480}},
        SizeCase{{"help at 1.8"}, {648, 468}, 1.8, {650, 470}}, SizeCase{{"help at 1.6"}, {648, 468}, 1.6, {648, 468}},
        // The ratio as the programs' scale sets it ("1.8000"), read back by Qt.
        SizeCase{{"index at nearly 1.8"}, {729, 441}, 1.79999, {730, 441}},
        SizeCase{{"whole ratio"}, {729, 441}, 2.0, {729, 441}}, SizeCase{{"no scale"}, {713, 465}, 1.0, {713, 465}},
        SizeCase{{"halves always round up"}, {713, 465}, 1.5, {713, 465}},
        SizeCase{{"screen smaller than the design"}, {4, 3}, 0.8, {5, 5}}, SizeCase{{"empty"}, {0, 0}, 1.8, {0, 0}}),
    CaseName());

}  // namespace
}  // namespace quenlory::testing
