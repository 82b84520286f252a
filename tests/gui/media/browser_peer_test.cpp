// The Qt WebEngine browser peer: the BeforeNavigate2 / DownloadComplete /
// DocumentComplete protocol for the program's own navigations and for clicks
// in the page, a modal window opened from BeforeNavigate2, and printing.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include "platform/qt/media_peers.h"
#include "platform/qt/web_browser_peer.h"
#include "tests/gui/media/media_fixture.h"

namespace quenlory::testing {
namespace {

using Events = std::vector<std::string>;

constexpr char kPage[] = "C:\\media\\pages\\page1.htm";
constexpr char kWord[] = "C:\\media\\pages\\word1.htm";

class BrowserTest : public MediaTest {
 protected:
  void SetUp() override {
    wb.onBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
      events.push_back("before " + url);
      if (duringBefore) duringBefore();
      cancel = cancelNext;
    };
    wb.onDownloadComplete = [this] { events.push_back("download"); };
    wb.onDocumentComplete = [this](const std::string& url) { events.push_back("document " + url); };
  }

  QWebEngineView& view() { return *widgetOf<QWebEngineView>(wb); }
  bool saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

  void showPage() {
    wb.navigate2(kPage);
    ASSERT_TRUE(WaitUntil([&] { return saw(std::string("document ") + kPage); }));
    events.clear();
  }

  // The page's title, read from the renderer: an answer proves that the page
  // is alive and shows what it says.
  QString titleFromPage() {
    QString title;
    bool answered = false;
    view().page()->runJavaScript("document.title", [&](const QVariant& v) {
      title = v.toString();
      answered = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return answered; }));
    return title;
  }

  void RunScriptAndWait(const QString& script) {
    bool answered = false;
    view().page()->runJavaScript(script, [&](const QVariant&) { answered = true; });
    ASSERT_TRUE(WaitUntil([&] { return answered; }));
  }

  // A real click on the link, through the widget that takes the view's input.
  void clickLink() {
    QWidget* input = view().focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(40, 40));
  }

  ui::Browser& wb = addBrowser("WB1", 10, 10, 500, 400);
  Events events;
  bool cancelNext = false;
  std::function<void()> duringBefore;
};

// The page, and with it the engine, is made only when a browser first
// navigates or is shown: a browser in a window kept hidden costs no engine.
TEST_F(MediaTest, ABrowserMakesItsPageWhenItFirstNavigatesOrIsShown) {
  struct Case {
    const char* what;
    std::function<void(ui::Browser&)> wake;
  };
  const std::vector<Case> cases = {
      {"navigates", [](ui::Browser& b) { b.navigate2(kPage); }},
      {"is shown", [](ui::Browser& b) { b.visible = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Browser& browser = form.add<ui::Browser>(std::string("WB_") + c.what);
    browser.visible = false;
    browser.attachPeer(qt::MakeBrowserPeer(browser, host));
    QWidget* view = host.widgetOf(browser);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->findChild<QWebEnginePage*>(), nullptr);
    c.wake(browser);
    // A placement reaches the view at the event loop's next turn.
    EXPECT_TRUE(WaitUntil([&] { return view->findChild<QWebEnginePage*>() != nullptr; }));
  }
}

// A page change moves the browser and then navigates it: the view takes its
// final place at the event loop's next turn, after the load has started,
// and the load still completes in the new place.
TEST_F(BrowserTest, AMoveBeforeANavigationReachesTheViewAfterTheLoadHasStarted) {
  showPage();
  wb.move(20, 30, 300, 200);
  wb.move(40, 50, 320, 240);
  wb.navigate2(kWord);
  EXPECT_EQ(view().geometry(), QRect(10, 10, 500, 400));
  EXPECT_EQ(events, (Events{std::string("before ") + kWord}));
  ASSERT_TRUE(WaitUntil([&] { return saw(std::string("document ") + kWord); }));
  EXPECT_EQ(view().geometry(), QRect(40, 50, 320, 240));
}

// A page change lays the window out anew and loads the new page: the window
// keeps its old look until that page is complete, then draws the new layout
// with it. A move that no page follows is drawn as ever.
TEST_F(BrowserTest, AWindowMovedForANewPageIsRedrawnOnceThatPageIsComplete) {
  showPage();
  QWidget marker(root.get());  // one of the window's other controls
  marker.setGeometry(600, 10, 20, 20);
  marker.show();
  EventCounter paints(marker, QEvent::Paint);
  ASSERT_TRUE(WaitUntil([&] { return paints.seen > 0; }));
  // The screen asks for the window's picture again when another window on
  // the display uncovers it; that repaint is made at once, held or not.
  EventCounter exposes(*root->windowHandle(), QEvent::Expose);
  struct Case {
    const char* what;
    const char* page;  // navigated to after the move, or none
    bool cancelled;
    const char* lastEvent;
  };
  const Case cases[] = {
      {"a new page", kWord, false, "document"},
      {"the new page refused", kPage, true, "before"},
      {"a missing page", "C:\\media\\pages\\missing.htm", false, "download"},
      {"no page", nullptr, false, nullptr},
  };
  int paintsAtEnd = -1;  // when the navigation's last event came
  int exposesAtEnd = -1;
  auto atEnd = [&] {
    paintsAtEnd = paints.seen;
    exposesAtEnd = exposes.seen;
  };
  wb.onDownloadComplete = [&] {
    events.push_back("download");
    atEnd();
  };
  wb.onDocumentComplete = [&](const std::string& url) {
    events.push_back("document " + url);
    atEnd();
  };
  int place = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    cancelNext = c.cancelled;
    paintsAtEnd = -1;
    const int before = paints.seen;
    const int exposesBefore = exposes.seen;
    QElapsedTimer clock;
    clock.start();
    marker.update();
    ++place;
    wb.move(10 + place, 10, 500 - place, 400);
    if (c.page) wb.navigate2(c.page);
    if (c.lastEvent) {
      ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back().starts_with(c.lastEvent); }));
    }
    // A page slower than the hold's limit is drawn into the new layout.
    if (paintsAtEnd >= 0 && clock.elapsed() < qt::WebBrowserPeer::kPageHoldLimitMs && exposesAtEnd == exposesBefore) {
      EXPECT_EQ(paintsAtEnd, before) << "not drawn before its page was complete";
    }
    EXPECT_TRUE(WaitUntil([&] { return paints.seen > before; })) << "drawn then";
  }
}

TEST_F(BrowserTest, TheProgramsOwnNavigationLoadsAndCompletes) {
  wb.navigate2(kPage);
  ASSERT_TRUE(WaitUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (Events{std::string("before ") + kPage, "download", std::string("document ") + kPage}));
  EXPECT_EQ(titleFromPage(), "Page one");
}

TEST_F(BrowserTest, ACancelledNavigationLoadsNothingAndCompletesNothing) {
  showPage();
  cancelNext = true;
  wb.navigate2(kWord);
  ASSERT_TRUE(WaitUntil([&] { return !events.empty(); }));
  EXPECT_EQ(titleFromPage(), "Page one");
  EXPECT_EQ(events, (Events{std::string("before ") + kWord}));
}

TEST_F(BrowserTest, AMissingFileEndsItsDownloadWithoutADocument) {
  wb.navigate2("C:\\media\\pages\\missing.htm");
  ASSERT_TRUE(WaitUntil([&] { return saw("download"); }));
  EXPECT_EQ(events, (Events{"before C:\\media\\pages\\missing.htm", "download"}));
}

TEST_F(BrowserTest, AClickOnALinkAsksFirstAndACancelledOneLeavesThePage) {
  showPage();
  cancelNext = true;
  clickLink();
  ASSERT_TRUE(WaitUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (Events{std::string("before ") + kWord}));
  EXPECT_EQ(titleFromPage(), "Page one");
  EXPECT_TRUE(view().url().toLocalFile().endsWith("page1.htm"));
}

TEST_F(BrowserTest, AClickOnALinkThatIsLetThroughLoadsIt) {
  showPage();
  view().page()->runJavaScript("document.getElementById('w').click()");
  ASSERT_TRUE(WaitUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events, (Events{std::string("before ") + kWord, "download", std::string("document ") + kWord}));
  EXPECT_EQ(titleFromPage(), "Word one");
}

// The engine reports a refused click's abort late at times, and may drop the
// load let through with it; quick clicks bring that about.
TEST_F(BrowserTest, QuickClicksThatAreLetThroughEndOnTheLinksDocument) {
  for (int round = 0; round < 6; ++round) {
    showPage();
    for (int i = 0; i < 3; ++i) {
      QTest::qWait(round * 3);  // the clicks' spacing, a little wider each round, is the point
      view().page()->runJavaScript("document.getElementById('w').click()");
    }
    // Every download let through ends in its document, and the last one
    // stays on screen.
    auto documents = [&] { return std::count(events.begin(), events.end(), std::string("document ") + kWord); };
    auto downloads = [&] { return std::count(events.begin(), events.end(), "download"); };
    EXPECT_TRUE(WaitUntil([&] {
      return documents() > 0 && downloads() == documents() && !view().page()->isLoading() &&
             titleFromPage() == "Word one";
    })) << "round "
        << round;
  }
}

// A learner's click on a link to a new window asks like any other and opens
// no window; a script's opens nothing at all.
TEST_F(BrowserTest, ALinkToANewWindowAsksToo) {
  showPage();
  cancelNext = true;
  QWidget* input = view().focusProxy();
  ASSERT_NE(input, nullptr);
  QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(40, 240));
  ASSERT_TRUE(WaitUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (Events{"before C:\\media\\pages\\word2.htm"}));
  EXPECT_EQ(titleFromPage(), "Page one");

  events.clear();
  RunScriptAndWait("document.getElementById('n').click(); window.open('word1.htm')");
  QTest::qWait(300);  // a navigation would be asked about in this while: none may
  EXPECT_EQ(events, Events{});
}

TEST_F(BrowserTest, AModalWindowFromBeforeNavigate2WorksFiveTimesInARow) {
  showPage();
  cancelNext = true;
  int modalsShown = 0;
  duringBefore = [&] {
    QDialog board(root.get());
    QTimer::singleShot(50, &board, &QDialog::accept);
    board.exec();
    ++modalsShown;
  };
  for (int i = 1; i <= 5; ++i) {
    clickLink();
    ASSERT_TRUE(WaitUntil([&] { return modalsShown == i; })) << "click " << i;
    EXPECT_EQ(titleFromPage(), "Page one") << "click " << i;
  }
  EXPECT_EQ(events, Events(5, std::string("before ") + kWord));
  // The page still navigates when allowed.
  duringBefore = nullptr;
  cancelNext = false;
  clickLink();
  EXPECT_TRUE(WaitUntil([&] { return saw(std::string("document ") + kWord); }));
}

TEST_F(BrowserTest, AHandlerThatUnloadsTheWindowEndsTheNavigation) {
  bool gone = false;
  // Nothing after the removal: it destroys this handler (its captures too).
  wb.onBeforeNavigate2 = [&](const std::string&, bool&) {
    gone = true;
    form.remove(wb);
  };
  wb.navigate2(kPage);
  ASSERT_TRUE(WaitUntil([&] { return gone; }));
  QTest::qWait(100);  // nothing may run on the removed browser
}

std::string PdfText(const std::string& pdf) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {QString::fromStdString(pdf), "-"});
  if (!pdftotext.waitForFinished(kWaitTimeoutMs)) return "";
  return pdftotext.readAllStandardOutput().toStdString();
}

TEST_F(BrowserTest, APageThatCallsPrintIsPrintedToPdf) {
  setenv("QUENLORY_PRINT_TO_PDF", driveC.path().c_str(), 1);
  ui::Browser& wb5 = addBrowser("WB5", 16, 2000, 500, 400);  // off-screen, as the printing browser is
  int downloads = 0;
  wb5.onBeforeNavigate2 = [](const std::string&, bool&) {};
  wb5.onDownloadComplete = [&] { ++downloads; };
  wb5.navigate2("C:\\media\\pages\\print.htm");
  ASSERT_TRUE(WaitUntil([&] { return driveC.exists("page-1.pdf"); }));
  EXPECT_NE(PdfText(driveC / "page-1.pdf").find("Printed lesson text"), std::string::npos);
  EXPECT_EQ(downloads, 1);

  wb5.navigate2("C:\\media\\pages\\print.htm");
  EXPECT_TRUE(WaitUntil([&] { return driveC.exists("page-2.pdf"); })) << "each print a new file";
  unsetenv("QUENLORY_PRINT_TO_PDF");
}

// The print browser lies below its window: its page runs without the view,
// which holds no surface for it, until the browser is moved into sight.
TEST_F(BrowserTest, ABrowserOutsideItsWindowRunsItsPageUnseenUntilMovedIn) {
  ui::Browser& wb5 = addBrowser("WB5", 16, 2000, 500, 400);
  Events documents;
  wb5.onBeforeNavigate2 = [](const std::string&, bool&) {};
  wb5.onDocumentComplete = [&](const std::string& url) { documents.push_back(url); };
  auto* view = widgetOf<QWebEngineView>(wb5);
  ASSERT_TRUE(view->isVisible());
  EXPECT_EQ(view->findChild<QWebEnginePage*>(), nullptr) << "shown out of sight, the view makes no page";
  wb5.navigate2(kPage);
  ASSERT_TRUE(WaitUntil([&] { return documents.size() == 1; }));
  auto* page = view->findChild<QWebEnginePage*>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(QWebEngineView::forPage(page), nullptr);
  wb5.top = 10;
  EXPECT_TRUE(WaitUntil([&] { return QWebEngineView::forPage(page) == view; })) << "moved into sight, shown";
  EXPECT_EQ(page->title(), "Page one");
  EXPECT_EQ(documents, Events{kPage}) << "shown, not loaded again";
}

TEST_F(BrowserTest, WithoutAPdfFolderAPrintOpensThePrintDialogAndTheWindowMayCloseUnderIt) {
  unsetenv("QUENLORY_PRINT_TO_PDF");
  wb.navigate2("C:\\media\\pages\\print.htm");
  auto dialogShown = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QPrintDialog*>(w) && w->isVisible()) return true;
    return false;
  };
  ASSERT_TRUE(WaitUntil(dialogShown));
  form.remove(wb);
  EXPECT_TRUE(WaitUntil([&] { return !dialogShown(); }));
}

// The texts of the menu a right click on the page opens; nullopt when the
// view was asked for a menu and showed none.
std::optional<std::vector<QString>> MenuAfterRightClick(QWebEngineView& view, QPoint at) {
  bool asked = false;
  const QMetaObject::Connection c = QObject::connect(&view, &QWidget::customContextMenuRequested,
                                                     [&](const QPoint&) { asked = true; });
  QTest::mouseClick(view.focusProxy(), Qt::RightButton, {}, at);
  const bool answered = WaitUntil([&] { return asked; });
  QObject::disconnect(c);
  EXPECT_TRUE(answered) << "the view was never asked for a menu";
  QCoreApplication::processEvents();  // a menu opens at the next turn, or none does
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return std::nullopt;
  std::vector<QString> texts;
  for (QAction* action : menu->actions()) texts.push_back(action->text().remove('&'));
  menu->close();
  return texts;
}

TEST_F(BrowserTest, ThePagesMenuOffersOnlyCopyAndOnlyForASelection) {
  showPage();
  EXPECT_EQ(MenuAfterRightClick(view(), QPoint(400, 300)), std::nullopt) << "nothing selected";
  RunScriptAndWait("window.getSelection().selectAllChildren(document.body)");
  ASSERT_TRUE(WaitUntil([&] { return view().page()->hasSelection(); }));
  EXPECT_EQ(MenuAfterRightClick(view(), QPoint(40, 40)), (std::vector<QString>{"Copy"})) << "on the selection";
}

}  // namespace
}  // namespace quenlory::testing
