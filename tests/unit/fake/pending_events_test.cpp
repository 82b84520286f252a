// Posted events wait for the program's next processPendingMessages.
#include <vector>

#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

// Checks the fake toolkit's queue of posted events. Posting only stores a callback; a later
// processPendingMessages or runPending runs the waiting ones in the order they were posted. The
// callbacks append numbers to ran, which shows what has run so far and in which order.
class FakePendingEvents : public WindowTest {
 protected:
  std::vector<int> ran;
};

TEST_F(FakePendingEvents, PostedEventsRunInTheProgramsNextCall) {
  toolkit.post([&] { ran.push_back(1); });
  toolkit.post([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  toolkit.processPendingMessages();
  EXPECT_EQ(ran, std::vector<int>({1, 2}));
  EXPECT_EQ(toolkit.processPendingMessagesCalls(), 1);
  EXPECT_EQ(toolkit.pendingEvents(), 0u);
}

TEST_F(FakePendingEvents, EventsPostedMeanwhileWaitForTheNextCall) {
  toolkit.post([&] {
    ran.push_back(1);
    // Posted while the queue is being run, so it is left for the following call. Otherwise an
    // event that posts itself again would never let the call return.
    toolkit.post([&] { ran.push_back(2); });
  });
  toolkit.processPendingMessages();
  EXPECT_EQ(ran, std::vector<int>({1}));
  toolkit.processPendingMessages();
  EXPECT_EQ(ran, std::vector<int>({1, 2}));
}

TEST_F(FakePendingEvents, TheTestsOwnRunIsNotCounted) {
  toolkit.post([&] { ran.push_back(1); });
  // Runs the same queue but leaves the call count alone, so that count reflects the program's own
  // calls.
  toolkit.runPending();
  EXPECT_EQ(ran, std::vector<int>({1}));
  EXPECT_EQ(toolkit.processPendingMessagesCalls(), 0);
}

TEST_F(FakePendingEvents, NavigationsAndPostedEventsKeepTheirOrder) {
  auto& wb = form.add<ui::Browser>("WB1");
  wb.onBeforeNavigate2 = [&](const std::string&, bool&) { ran.push_back(2); };
  toolkit.post([&] { ran.push_back(1); });
  // The navigation waits in the same queue as the posted events, so its handler adds 2 between 1
  // and 3.
  wb.navigate2("C:\\p.htm");
  toolkit.post([&] { ran.push_back(3); });
  toolkit.processPendingMessages();
  EXPECT_EQ(ran, std::vector<int>({1, 2, 3}));
}

}  // namespace
}  // namespace quenlory::testing
