// The browser control on Qt WebEngine. Every navigation, the program's own
// (navigate) and the page's (a click, a script), is asked about through
// BeforeNavigate2, one request at a time and in the order they came: the
// page's from a queued call, the program's at once when nothing else waits; a request let through is loaded, and its
// end raises DownloadComplete and, when a document arrived, DocumentComplete. The view gets its page (and the engine
// starts) only when it first navigates or is shown; a view placed wholly outside its window shows no page, and its
// page, made when it navigates, runs without one (no surface to draw into). A window whose browser is moved for a new
// page keeps its old look until that page is complete (DrawingHold).
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEngineView>

#include "platform/api/ui/controls.h"
#include "platform/qt/control_host.h"
#include "platform/qt/drawing_hold.h"
#include "platform/qt/navigation_gate_page.h"

class QWebEngineLoadingInfo;

namespace quenlory::qt {

class WebBrowserPeer final : public QObject, public ui::BrowserPeer, public ScaledPeer {
 public:
  WebBrowserPeer(ui::Browser& browser, ControlHost& host);
  ~WebBrowserPeer() override;

  void navigate(const std::string& address) override;
  void propertyWritten(ui::Prop p) override;
  void setFocus() override;
  void refreshNow() override;
  void bringToFront() override;
  // The view at its window's design scale, its page zoomed alike.
  void rescale() override;

  QWebEngineView* view() const { return view_; }

  // How long a window moved for a new page waits for it before it shows its
  // new layout all the same: what the program draws at once meanwhile (a
  // status saying the page opens) is seen at once.
  static constexpr int kPageHoldLimitMs = 1000;

 private:
  struct Request {
    QUrl url;             // what the engine loads; invalid when the path resolves nowhere
    std::string address;  // what the handlers are told
  };

  void makePage();
  bool inSight() const;
  void showPageWhenSeen();
  void fitDrawingWidget(QWidget& drawing) const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ask(Request request);
  void askWaiting();
  void load(const Request& request);
  void loadingChanged(const QWebEngineLoadingInfo& info);
  void finish(bool documentArrived);
  void showContextMenu(const QPoint& at);

  ui::Browser& browser_;
  ControlHost& host_;
  // Owned; the widget that holds the view may delete it (and the page) first.
  QPointer<QWebEngineView> view_;
  QPointer<NavigationGatePage> page_;  // the view's child, shown in it or not
  std::deque<Request> waiting_;
  bool asking_ = false;
  bool placementPending_ = false;  // a placement waits for the event loop
  struct Loading {
    Request request;
    int retriesLeft;
    QUrl reported;  // the address the engine reports the load under: the request's, or where a server sent it
  };
  std::optional<Loading> loading_;  // let through, not finished yet
  DrawingHold pageHold_;            // the window's repaint, while it waits for its new page
  // Handlers may destroy the browser's window (and this peer) while they run.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quenlory::qt
