#include "platform/qt/navigation_gate_page.h"

#include "platform/qt/page_reach_guard.h"

namespace quenlory::qt {

bool SameAddress(const QUrl& a, const QUrl& b) {
  return a.matches(b, QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

NavigationGatePage::NavigationGatePage(QObject* parent) : QWebEnginePage(parent) { GuardPage(*this); }

void NavigationGatePage::allowOnce(const QUrl& url) { allowed_ = url; }

bool NavigationGatePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // Frames inside a page and a server's redirects belong to a navigation
  // that was already let through (the reach still bounds where they go); a
  // redirect is told, as the load then ends under its new address.
  if (!isMainFrame) return true;
  if (type == NavigationTypeRedirect) {
    emit redirected(url);
    return true;
  }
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
