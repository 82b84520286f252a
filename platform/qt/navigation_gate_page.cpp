#include "platform/qt/navigation_gate_page.h"

#include "platform/qt/page_reach_guard.h"

namespace quenlory::qt {

bool SameAddress(const QUrl& a, const QUrl& b) {
  return a.matches(b, QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

NavigationGatePage::NavigationGatePage(QObject* parent) : QWebEnginePage(parent) { GuardPage(*this); }

void NavigationGatePage::allowOnce(const QUrl& url) { allowed_ = url; }

bool NavigationGatePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // A server's redirect belongs to a navigation that was already let
  // through, in any frame. The engine sends the redirected request on before
  // it asks the profile's interceptor about the new address, so a redirect
  // out of reach is refused here, while the engine still waits for the
  // answer. Either way the main frame's is told, as the load then ends
  // under its new address.
  if (type == NavigationTypeRedirect) {
    const bool inReach = InPageReach(url);
    if (isMainFrame && inReach) emit redirected(url);
    if (isMainFrame && !inReach) emit redirectRefused(url);
    return inReach;
  }
  // Frames inside a page belong to it (the reach bounds where they go).
  if (!isMainFrame) return true;
  if (!allowed_.isEmpty() && SameAddress(url, allowed_)) {
    allowed_.clear();
    return true;
  }
  emit navigationRequested(url);
  return false;
}

QStringList NavigationGatePage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) { return {}; }

QWebEnginePage* NavigationGatePage::createWindow(WebWindowType) {
  // The new window's page only passes its first request on.
  auto* relay = new NavigationGatePage(this);
  connect(relay, &NavigationGatePage::navigationRequested, this, [this, relay](const QUrl& url) {
    relay->deleteLater();
    emit navigationRequested(url);
  });
  return relay;
}

}  // namespace quenlory::qt
