#include "platform/qt/navigation_gate_page.h"

#include "platform/qt/page_reach_guard.h"

namespace quenlory::qt {

bool SameAddress(const QUrl& a, const QUrl& b) {
  return a.matches(b, QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

NavigationGatePage::NavigationGatePage(QObject* parent) : QWebEnginePage(parent) { GuardPage(*this); }

void NavigationGatePage::allowOnce(const QUrl& url) { allowed_ = url; }

bool NavigationGatePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  // The engine sends a redirect on before asking the interceptor, so a frame's
  // redirect out of reach is refused here; the main frame's is reported either way,
  // as its load ends under the new address.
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
