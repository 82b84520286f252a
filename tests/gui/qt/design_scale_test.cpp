// The arithmetic of a window's design scale: the scale a window of a size
// shows its design at, and the design's rectangles and the mouse through it.
#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/qt/design_scale.h"

namespace quenlory::testing {
namespace {

const QSize kDesign(800, 600);

struct ScaleCase {
  const char* what;
  QSize window;
  double scale;
};
std::ostream& operator<<(std::ostream& out, const ScaleCase& c) { return out << c.what; }

class DesignScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DesignScaleTest, IsTheLargestAtWhichTheWholeDesignFits) {
  EXPECT_DOUBLE_EQ(qt::DesignScale(GetParam().window, kDesign), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, DesignScaleTest,
                         ::testing::Values(ScaleCase{"the design's own size", {800, 600}, 1.0},
                                           ScaleCase{"wider only: bars left and right", {1000, 600}, 1.0},
                                           ScaleCase{"taller only: bars above and below", {800, 900}, 1.0},
                                           ScaleCase{"larger, held by its height", {1200, 750}, 1.25},
                                           ScaleCase{
                                               "900 x 700 device pixels at a Qt scale of 1.6", {562, 437}, 562.0 / 800},
                                           ScaleCase{"smaller, held by its width", {400, 500}, 0.5},
                                           ScaleCase{"smaller than the least scale", {100, 60}, qt::kLeastDesignScale},
                                           ScaleCase{"empty", {0, 0}, qt::kLeastDesignScale}));

TEST(DesignScaleTest, AnEmptyDesignIsDrawnAsItIs) {
  EXPECT_EQ(qt::DesignScale({640, 480}, {0, 0}), 1.0);
  EXPECT_EQ(qt::LeastWindowSize({800, 600}), QSize(200, 150));
  EXPECT_EQ(qt::LeastWindowSize({2, 2}), QSize(1, 1));
}

TEST(ScaledRectTest, AtOneEveryRectangleStaysToThePixel) {
  for (const QRect r : {QRect(0, 0, 800, 600), QRect(-1333, 7, 3, 0), QRect(533, 401, 17, 29)}) {
    EXPECT_EQ(qt::ScaledRect(r, 1.0), r);
    EXPECT_EQ(qt::UnscaledPoint(r.topLeft(), 1.0), r.topLeft());
  }
}

// Rectangles side by side in the design stay side by side: no gap and no
// overlap of a pixel from rounding their sizes apart.
TEST(ScaledRectTest, NeighboursStillTouch) {
  for (const double scale : {0.7025, 1.125, 0.3333, 1.8}) {
    int edge = 0;
    for (int i = 0; i < 23; ++i) {
      const QRect cell(i * 35, 10, 35, 20);
      const QRect scaled = qt::ScaledRect(cell, scale);
      EXPECT_EQ(scaled.left(), edge) << "cell " << i << " at " << scale;
      edge = scaled.left() + scaled.width();
    }
    EXPECT_EQ(edge, qt::Scaled(23 * 35, scale)) << scale;
  }
}

TEST(ScaledRectTest, TheMouseComesBackToTheDesignPixel) {
  for (const double scale : {0.7025, 1.125, 0.25, 1.8}) {
    for (const QPoint design : {QPoint(0, 0), QPoint(799, 599), QPoint(400, 37)}) {
      const QPoint back = qt::UnscaledPoint(QPoint(qt::Scaled(design.x(), scale), qt::Scaled(design.y(), scale)),
                                            scale);
      // Below a scale of 1 several design pixels share a screen pixel.
      const int slack = scale < 1 ? static_cast<int>(1 / scale) : 0;
      EXPECT_LE(std::abs(back.x() - design.x()), slack) << design.x() << " at " << scale;
      EXPECT_LE(std::abs(back.y() - design.y()), slack) << design.y() << " at " << scale;
    }
  }
}

// The forms park controls out of sight far to the left; at the extremes of
// an int the scaled place stays an int.
TEST(ScaledRectTest, AControlParkedFarAwayStaysFarAway) {
  EXPECT_EQ(qt::ScaledRect(QRect(-20000, 0, 10, 10), 1.8), QRect(-36000, 0, 18, 18));
  EXPECT_LT(qt::ScaledRect(QRect(-2000000000, 0, 10, 10), 1.8).left(), -100000);
  EXPECT_GT(qt::ScaledRect(QRect(2000000000, 0, 10, 10), 1.8).left(), 100000);
}

}  // namespace
}  // namespace quenlory::testing
