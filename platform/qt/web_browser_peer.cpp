#include "platform/qt/web_browser_peer.h"

#include <QChildEvent>
#include <QEvent>
#include <QMenu>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include "platform/api/ui/window.h"
#include "platform/qt/browser_address.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/page_printer.h"
#include "platform/qt/placement.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/software_render_size.h"

namespace quenlory::qt {

namespace {

// How often a load let through is issued again when the engine aborts it.
constexpr int kLoadRetries = 2;

bool IsAbort(const QWebEngineLoadingInfo& info) {
  constexpr int kNetErrorAborted = -3;  // net::ERR_ABORTED
  return info.errorDomain() == QWebEngineLoadingInfo::InternalErrorDomain && info.errorCode() == kNetErrorAborted;
}

}  // namespace

WebBrowserPeer::WebBrowserPeer(ui::Browser& browser, ControlHost& host)
    : browser_(browser), host_(host), view_(new QWebEngineView(host.parentWidgetFor(browser))) {
  view_->setObjectName(QString::fromStdString(browser.displayName()));
  // The view makes a page of its own when it is shown or hidden without one.
  view_->installEventFilter(this);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &WebBrowserPeer::showContextMenu);
  host_.placeWidget(browser_, *view_);
}

// The page (and engine and profile) is made at the first navigate or show, so a
// browser in a window that stays hidden costs no engine.
void WebBrowserPeer::makePage() {
  if (page_ || !view_) return;
  page_ = new NavigationGatePage(view_);
  // A page starts at a zoom of 1: only a scaled window's needs another.
  if (host_.designScale() != 1.0) page_->setZoomFactor(host_.designScale());
  new PagePrinter(*page_, *view_);
  connect(page_, &NavigationGatePage::navigationRequested, this, [this](const QUrl& url) {
    ask({url, ReportedAddress(url, host_.fileSystem())});
  });
  connect(page_, &NavigationGatePage::redirected, this, [this](const QUrl& url) {
    if (loading_) loading_->reported = url;
  });
  connect(page_, &NavigationGatePage::redirectRefused, this, [this](const QUrl& url) {
    if (!loading_) return;
    loading_->reported = url;
    loading_->retriesLeft = 0;  // refused for good: loading it again ends the same
  });
  connect(page_, &QWebEnginePage::loadingChanged, this, &WebBrowserPeer::loadingChanged);
  if (inSight()) view_->setPage(page_);
}

// Some of the view lies inside its holder: a page's drawing surface is worth
// having only where it can be seen (the print browser lies below its window).
bool WebBrowserPeer::inSight() const {
  const QWidget* parent = view_ ? view_->parentWidget() : nullptr;
  // An empty view counts by its place.
  return parent && QRect(view_->pos(), view_->size().expandedTo({1, 1})).intersects(parent->rect());
}

// Once in a view the page stays there.
void WebBrowserPeer::showPageWhenSeen() {
  if (!view_ || !inSight()) return;
  makePage();
  if (QWebEngineView::forPage(page_) != view_) view_->setPage(page_);
}

// The engine draws on a child widget of the view, which at a fractional ratio may
// need a pixel or two more (software_render_size.h); the view's layout sizes it,
// and it is fitted before it handles its resize (which reads its size then).
void WebBrowserPeer::fitDrawingWidget(QWidget& drawing) const {
  const QSize fitted = SizeRenderedWhole(view_->size(), view_->devicePixelRatio());
  if (drawing.size() != fitted) drawing.resize(fitted);
}

bool WebBrowserPeer::eventFilter(QObject* watched, QEvent* event) {
  // The type first: a view being destroyed still sends events (its
  // children's removal), and reading view_ then would cast what is no
  // longer a web view.
  if (event->type() == QEvent::ChildPolished && watched == view_) {
    auto* drawing = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
    if (drawing && !drawing->isWindow()) drawing->installEventFilter(this);
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Resize && watched != view_) {
    auto* drawing = qobject_cast<QWidget*>(watched);
    if (view_ && drawing && drawing->parentWidget() == view_) fitDrawingWidget(*drawing);
    return QObject::eventFilter(watched, event);
  }
  if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || watched != view_)
    return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Show) showPageWhenSeen();
  // Without a page the view would make one of its own just to tell it.
  return !page_ || QWebEngineView::forPage(page_) != view_;
}

// A lesson page is no web page: going back or forward, reloading or saving
// it would leave the lesson's own steps. Only a selection can be copied.
void WebBrowserPeer::showContextMenu(const QPoint& at) {
  if (!view_ || !page_ || !page_->hasSelection()) return;
  auto* menu = new QMenu(view_);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(page_->action(QWebEnginePage::Copy));
  menu->popup(view_->mapToGlobal(at));
}

WebBrowserPeer::~WebBrowserPeer() {
  *alive_ = false;
  delete view_.data();
}

// Asked about at once when nothing else waits, so the engine loads while the
// caller goes on with its window work; otherwise it waits its turn.
void WebBrowserPeer::navigate(const std::string& address) {
  makePage();
  Request request{UrlToLoad(address, host_.fileSystem()), address};
  if (asking_ || !waiting_.empty()) {
    ask(std::move(request));
    return;
  }
  waiting_.push_back(std::move(request));
  askWaiting();
}

// The view follows its placement at the next turn of the event loop: a page change
// moves the browser before it navigates, and a view resized at once would render
// the old page at the new size first. A browser moved in a shown window keeps the
// window's old look until the new page completes, then repaints once.
void WebBrowserPeer::propertyWritten(ui::Prop p) {
  if (!view_ || !IsPlacement(p) || placementPending_) return;
  placementPending_ = true;
  if (view_->window()->isVisible()) pageHold_.begin(view_->window(), kPageHoldLimitMs);
  QMetaObject::invokeMethod(
      this,
      [this] {
        placementPending_ = false;
        if (!view_) return;
        host_.placeWidget(browser_, *view_);
        if (view_->isVisible()) showPageWhenSeen();
        if (!loading_) pageHold_.end();  // moved, but no page follows
      },
      Qt::QueuedConnection);
}

void WebBrowserPeer::setFocus() {
  if (view_) view_->setFocus();
}

void WebBrowserPeer::bringToFront() {
  if (view_) view_->raise();
}

void WebBrowserPeer::rescale() {
  if (!view_) return;
  host_.placeWidget(browser_, *view_);
  if (page_) page_->setZoomFactor(host_.designScale());
}

void WebBrowserPeer::refreshNow() { RepaintNow(view_); }

void WebBrowserPeer::ask(Request request) {
  waiting_.push_back(std::move(request));
  QMetaObject::invokeMethod(this, &WebBrowserPeer::askWaiting, Qt::QueuedConnection);
}

// A handler that opens a modal window runs event loops of its own, in which
// further requests arrive; they wait here until it has returned.
void WebBrowserPeer::askWaiting() {
  if (asking_) return;
  const std::shared_ptr<bool> alive = alive_;
  while (!waiting_.empty()) {
    Request request = std::move(waiting_.front());
    waiting_.pop_front();
    bool cancel = false;
    asking_ = true;
    ui::Raise(browser_.onBeforeNavigate2, request.address, cancel);
    if (!*alive) return;
    asking_ = false;
    if (!cancel) load(request);
    if (!*alive) return;
  }
}

void WebBrowserPeer::load(const Request& request) {
  if (!page_) return;
  // Until the page paints, the view shows its window's colour, not a white
  // flash.
  page_->setBackgroundColor(ToQColor(browser_.window().backColor.get()));
  if (!request.url.isValid()) {
    // A path on no drive: the download ends at once, with no document.
    ui::Raise(browser_.onDownloadComplete);
    return;
  }
  loading_ = Loading{request, kLoadRetries, request.url};
  page_->allowOnce(request.url);
  page_->load(request.url);
}

void WebBrowserPeer::loadingChanged(const QWebEngineLoadingInfo& info) {
  if (!loading_ || !SameAddress(info.url(), loading_->reported)) return;
  // A refused request reports that it started and, at times, late, that it
  // was aborted; the engine may then count the load let through as the same
  // one, report just its end, or drop it with the refused one.
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: return;
    case QWebEngineLoadingInfo::LoadSucceededStatus: finish(true); return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
      if (IsAbort(info) && loading_->retriesLeft > 0) {
        const int retriesLeft = loading_->retriesLeft - 1;
        load(loading_->request);
        loading_->retriesLeft = retriesLeft;
        return;
      }
      finish(false);
      return;
  }
}

// As the original control does: DownloadComplete first, then the document.
void WebBrowserPeer::finish(bool documentArrived) {
  const std::string address = loading_->request.address;
  loading_.reset();
  pageHold_.end();
  const std::shared_ptr<bool> alive = alive_;
  ui::Raise(browser_.onDownloadComplete);
  if (!*alive || !documentArrived) return;
  ui::Raise(browser_.onDocumentComplete, address);
}

std::unique_ptr<ui::BrowserPeer> MakeBrowserPeer(ui::Browser& browser, ControlHost& host) {
  return std::make_unique<WebBrowserPeer>(browser, host);
}

}  // namespace quenlory::qt
