// A window's repaint held back: kept until the hold ends or its time is up,
// while a repaint asked for at once (RepaintNow) is made at once.
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
    exposes = std::make_unique<EventCounter>(*window->windowHandle(), QEvent::Expose);
    EXPECT_TRUE(WaitUntil([&] { return paints.seen > 0; }));
    // The screen may ask for the new window again (an expose, drawn with or
    // without a hold): on until it has gone quiet for a while.
    EXPECT_TRUE(WaitUntil([&] {
      const int seen = paints.seen;
      QTest::qWait(100);
      return paints.seen == seen;
    }));
  }

  // A changed control, and a few turns of the event loop: a repaint not held
  // back is made in the first, so a held one is seen not to come.
  int paintsAfterAChange() {
    const int before = paints.seen;
    control->update();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return paints.seen - before;
  }

  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QWidget* control = new QWidget(window.get());
  EventCounter paints{*control, QEvent::Paint};
  // The screen asks for the window's picture again when another window on
  // the display uncovers it; that repaint is made at once, held or not.
  std::unique_ptr<EventCounter> exposes;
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
    const int before = paints.seen;
    const int exposesBefore = exposes->seen;
    const int held = paintsAfterAChange();
    if (exposes->seen == exposesBefore) {
      EXPECT_EQ(held, 0);
    }
    c.release(hold);
    EXPECT_TRUE(WaitUntil([&] { return paints.seen > before; }));
    hold.reset();
    const int beforeChange = paints.seen;
    control->update();
    EXPECT_TRUE(WaitUntil([&] { return paints.seen > beforeChange; })) << "drawn as ever afterwards";
  }
}

TEST_F(DrawingHoldTest, ARepaintAskedForAtOnceIsMadeDuringAHold) {
  qt::DrawingHold hold;
  hold.begin(window.get(), 60000);
  const int before = paints.seen;
  qt::RepaintNow(control);
  EXPECT_EQ(paints.seen, before + 1);
}

TEST_F(DrawingHoldTest, AWindowClosedDuringAHoldEndsIt) {
  qt::DrawingHold hold;
  hold.begin(window.get(), 50);
  control->update();
  window.reset();
  hold.end();
  QTest::qWait(100);  // past its time, which must come and go without a crash
}

}  // namespace
}  // namespace quenlory::testing
