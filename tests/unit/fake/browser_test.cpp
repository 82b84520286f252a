// The fake browser: navigations wait for delivery, then run the
// BeforeNavigate2 / DownloadComplete / DocumentComplete protocol.
#include <string>
#include <vector>

#include "tests/unit/ui/case_name.h"
#include "tests/unit/ui/window_fixture.h"

namespace quenlory::testing {
namespace {

using Events = std::vector<std::string>;

// Records the browser's events as text in the order they arrive, so a test can compare a whole
// navigation with one list.
class FakeBrowserBase : public WindowTest {
 protected:
  void SetUp() override {
    wb.onBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
      events.push_back("before " + url);
      // cancelAll is read when the event is raised, so a test can still set it after SetUp.
      // Writing it to the reference is how the handler stops a navigation.
      cancel = cancelAll;
    };
    wb.onDownloadComplete = [this] { events.push_back("download"); };
    wb.onDocumentComplete = [this](const std::string& url) { events.push_back("document " + url); };
  }
  ui::Browser& wb = form.add<ui::Browser>("WB1");
  Events events;
  bool cancelAll = false;
};

// The base Case comes first in the initializers, which is why each case opens with its name in
// braces of its own.
struct ProtocolCase : Case {
  bool click;
  bool cancel;
  Events events;
  std::vector<std::string> documents;
};

// WindowTest already brings the test class, so the parameter comes in through the interface alone.
class FakeBrowserProtocol : public FakeBrowserBase, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(FakeBrowserProtocol, RaisesTheEventsInOrder) {
  const ProtocolCase& c = GetParam();
  cancelAll = c.cancel;
  if (c.click) {
    // A click runs its events at once and returns whether it was cancelled; navigate2 merely
    // queues and needs the delivery below.
    EXPECT_EQ(toolkit.clickLink(wb, "w.htm"), c.cancel);
  } else {
    wb.navigate2("w.htm");
    toolkit.deliverNavigations();
  }
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(toolkit.documents(wb), c.documents);
}

// Cancelling ends the protocol after the first event: no download, no document, and nothing in the
// list of documents.
INSTANTIATE_TEST_SUITE_P(
    Protocol, FakeBrowserProtocol,
    ::testing::Values(
        ProtocolCase{{"program navigation"}, false, false, {"before w.htm", "download", "document w.htm"}, {"w.htm"}},
        ProtocolCase{{"program navigation cancelled"}, false, true, {"before w.htm"}, {}},
        ProtocolCase{{"click"}, true, false, {"before w.htm", "download", "document w.htm"}, {"w.htm"}},
        ProtocolCase{{"click cancelled"}, true, true, {"before w.htm"}, {}}),
    CaseName());

class FakeBrowser : public FakeBrowserBase {};

TEST_F(FakeBrowser, NavigationWaitsForDelivery) {
  wb.navigate2("C:\\~temp\\t~101");
  EXPECT_TRUE(events.empty());
  // The request is on record before it is delivered; the events and the document come later.
  EXPECT_EQ(toolkit.navigations(wb), std::vector<std::string>({"C:\\~temp\\t~101"}));
  EXPECT_EQ(wb.lastNavigation(), "C:\\~temp\\t~101");
  toolkit.processPendingMessages();
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(FakeBrowser, ClicksAreNotTheProgramsNavigations) {
  // navigations() lists what the program asked for through navigate2, so a test can tell that from
  // the user's clicks.
  toolkit.clickLink(wb, "word.htm");
  EXPECT_TRUE(toolkit.navigations(wb).empty());
}

TEST_F(FakeBrowser, NavigationFromAHandlerWaitsForTheNextDelivery) {
  // This replaces the handler from SetUp. The request for "b" is made while "a" is being
  // delivered, and must wait for the second call; a delivery that also took new requests could run
  // on without end.
  wb.onDocumentComplete = [this](const std::string& url) {
    events.push_back("document " + url);
    if (url == "a") wb.navigate2("b");
  };
  wb.navigate2("a");
  toolkit.deliverNavigations();
  EXPECT_EQ(toolkit.documents(wb), std::vector<std::string>({"a"}));
  toolkit.deliverNavigations();
  EXPECT_EQ(toolkit.documents(wb), std::vector<std::string>({"a", "b"}));
}

TEST_F(FakeBrowser, DeliveryLeavesPostedEventsWaiting) {
  bool posted = false;
  toolkit.post([&] { posted = true; });
  wb.navigate2("a");
  toolkit.deliverNavigations();
  EXPECT_FALSE(posted);
  // The posted event is still queued, not lost: deliverNavigations leaves it to a later turn.
  EXPECT_EQ(toolkit.pendingEvents(), 1u);
}

}  // namespace
}  // namespace quenlory::testing
