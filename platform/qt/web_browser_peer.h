// The browser control on Qt WebEngine. Every navigation, the program's or the
// page's, is asked about through BeforeNavigate2 one at a time, in order; one let
// through loads and raises DownloadComplete, then DocumentComplete if a document
// arrived. The engine starts at the first navigate or show; a view wholly outside
// its window gets no drawing surface. A browser moved for a new page keeps its
// window's old look until the page completes (DrawingHold).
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

  // How long a window moved for a new page waits before showing its new layout
  // anyway, so what the program draws meanwhile is seen.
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
