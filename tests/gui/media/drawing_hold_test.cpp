// A window's repaint held back: kept until the hold ends or its time is up,
// while a repaint asked for at once (RepaintNow) is made at once.
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "platform/qt/drawing_hold.h"
#include "tests/gui/media/media_fixture.h"

namespace quenlory::testing {
namespace {

class DrawingHoldTest : public ::testing::Test {
 protected:
  DrawingHoldTest() {
    window->resize(200, 100);
    control->setGeometry(10, 10, 50, 50);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(WaitFor([&] { return counter.paints > 0; }));
    // The screen may ask for the new window again (an expose, drawn with or
    // without a hold): on until it has gone quiet for a while.
    for (int seen = -1, i = 0; seen != counter.paints && i < 50; ++i) {
      seen = counter.paints;
      QTest::qWait(100);
    }
  }

  // A changed control, and a few turns of the event loop for its repaint.
  int paintsAfterAChange() {
    const int before = counter.paints;
    control->update();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return counter.paints - before;
  }

  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QWidget* control = new QWidget(window.get());
  PaintCounter counter{*control};
};

TEST_F(DrawingHoldTest, ARepaintWaitsUntilTheHoldEndsOrItsTimeIsUp) {
  struct Case {
    const char* what;
    int limitMs;
    std::function<void(std::unique_ptr<qt::DrawingHold>&)> release;
  };
  const Case cases[] = {
      {"the hold ends", 60000, [](std::unique_ptr<qt::DrawingHold>& hold) { hold->end(); }},
      {"its time is up", 500, [](std::unique_ptr<qt::DrawingHold>&) {}},
      {"the hold goes", 60000, [](std::unique_ptr<qt::DrawingHold>& hold) { hold.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hold = std::make_unique<qt::DrawingHold>();
    hold->begin(window.get(), c.limitMs);
    const int before = counter.paints;
    EXPECT_EQ(paintsAfterAChange(), 0);
    c.release(hold);
    EXPECT_TRUE(WaitFor([&] { return counter.paints > before; }));
    hold.reset();
    EXPECT_GT(paintsAfterAChange(), 0) << "drawn as ever afterwards";
  }
}

TEST_F(DrawingHoldTest, ARepaintAskedForAtOnceIsMadeDuringAHold) {
  qt::DrawingHold hold;
  hold.begin(window.get(), 60000);
  const int before = counter.paints;
  qt::RepaintNow(control);
  EXPECT_EQ(counter.paints, before + 1);
}

TEST_F(DrawingHoldTest, AWindowClosedDuringAHoldEndsIt) {
  qt::DrawingHold hold;
  hold.begin(window.get(), 50);
  control->update();
  window.reset();
  hold.end();
  QTest::qWait(100);  // past its time
}

}  // namespace
}  // namespace quenlory::testing
