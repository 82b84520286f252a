/*
 * Decides whether each request of a guarded profile may leave, against one process-wide reach.
 * SetPageReach builds a new reach and swaps it in whole; the interceptor asks InPageReach, which
 * reads it afresh each time, so a change also binds pages already open. GuardPage ties this to a
 * page: interceptor, download refusal and settings go on its profile, the answers to permission,
 * file access, protocol handler and full-screen requests on the page itself.
 */
#include "platform/qt/page_reach_guard.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QString>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "platform/api/file_system.h"

namespace quenlory::qt {

namespace {

struct HostReach {
  std::vector<QString> folders;      // host paths, resolved at each request
  std::vector<std::string> origins;  // WebOriginOf of each site
};

// Touched only on the window thread: Qt 6 calls interceptors there.
HostReach& Reach() {
  static HostReach reach;
  return reach;
}

// Inside a folder with every link resolved, so a link out of the course leads
// nowhere; a missing file is out of reach (nothing to load).
bool LocalFileInReach(const QString& path) {
  const QString file = QFileInfo(path).canonicalFilePath();
  if (file.isEmpty()) return false;
  return std::any_of(Reach().folders.begin(), Reach().folders.end(), [&](const QString& folder) {
    QString root = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist has to drop out here: its empty root would become "/" on the
    // next line, and that prefix fits every file.
    if (root.isEmpty()) return false;
    // The closing slash keeps neighbours out: with the root "/srv/course/", the file
    // "/srv/course2/a.htm" does not match. The folder itself has no such slash, hence the separate
    // comparison below.
    if (!root.endsWith('/')) root += '/';
    return file == root.chopped(1) || file.startsWith(root);
  });
}

class ReachInterceptor final : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!InPageReach(info.requestUrl())) info.block(true);
  }
};

void GuardSettings(QWebEngineSettings& settings) {
  settings.setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
  settings.setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
  // A local page reaches no web address; it does reach local files (its pictures
  // and style sheet need LocalContentCanAccessFileUrls), bounded by the interceptor.
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings.setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  settings.setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
  settings.setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
  settings.setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
  settings.setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
  settings.setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
  settings.setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
  settings.setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
  settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  // The one attribute turned on here, and it too restricts: WebRTC is kept to public network
  // interfaces.
  settings.setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
  // No window shows a page's icon.
  settings.setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
  settings.setAttribute(QWebEngineSettings::TouchIconsEnabled, false);
  // Links with a scheme the engine does not know are dropped instead of being passed to another
  // program on the desktop.
  settings.setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

void GuardProfile(QWebEngineProfile& profile) {
  static constexpr char kGuarded[] = "quenloryGuarded";
  // Pages may share a profile; the mark, a dynamic property on the profile itself, stops a second
  // page from adding another interceptor and another download handler.
  if (profile.property(kGuarded).toBool()) return;
  profile.setProperty(kGuarded, true);
  // The profile does not take ownership of an interceptor set on it; being its parent, it deletes
  // this one.
  profile.setUrlRequestInterceptor(new ReachInterceptor(&profile));
  QObject::connect(&profile, &QWebEngineProfile::downloadRequested, &profile,
                   [](QWebEngineDownloadRequest* download) { download->cancel(); });
  GuardSettings(*profile.settings());
}

}  // namespace

void SetPageReach(const ui::PageReach& reach, platform::FileSystem& files) {
  // Built aside from nothing, so no entry of the former reach lingers; a folder without a host
  // path or a site without an origin is left out.
  HostReach resolved;
  for (const std::string& folder : reach.folders) {
    if (folder.empty()) continue;
    if (const std::optional<std::string> host = files.hostPath(folder))
      resolved.folders.push_back(QString::fromStdString(*host));
  }
  for (const std::string& site : reach.sites) {
    if (std::optional<std::string> origin = ui::WebOriginOf(site)) resolved.origins.push_back(std::move(*origin));
  }
  Reach() = std::move(resolved);
}

bool InPageReach(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme == "data" || scheme == "blob" || scheme == "about") return true;
  // A file URL that names a host means a share on another machine; it is refused before the disk
  // is looked at.
  if (scheme == "file") return url.host().isEmpty() && LocalFileInReach(url.toLocalFile());
  // The sites went through the same WebOriginOf, so both sides of the comparison have the same
  // form; a URL that yields no origin is refused.
  const std::optional<std::string> origin = ui::WebOriginOf(url.toString(QUrl::FullyEncoded).toStdString());
  return origin && std::find(Reach().origins.begin(), Reach().origins.end(), *origin) != Reach().origins.end();
}

// Call it before the page loads anything: the interceptor sees only requests made after it is
// installed.
void GuardPage(QWebEnginePage& page) {
  GuardProfile(*page.profile());
  QObject::connect(&page, &QWebEnginePage::featurePermissionRequested, &page,
                   [&page](const QUrl& origin, QWebEnginePage::Feature feature) {
                     page.setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
                   });
  QObject::connect(&page, &QWebEnginePage::fileSystemAccessRequested, &page,
                   [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
  QObject::connect(&page, &QWebEnginePage::registerProtocolHandlerRequested, &page,
                   [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
  QObject::connect(&page, &QWebEnginePage::fullScreenRequested, &page,
                   [](QWebEngineFullScreenRequest request) { request.reject(); });
}

}  // namespace quenlory::qt
