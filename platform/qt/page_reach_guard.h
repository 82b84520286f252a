// The web engine's side of a page's reach (platform/api/ui/page_reach.h): the
// profile's interceptor refuses every request (page, frame, picture, script,
// fetch, media, worker, WebSocket ...) unless it is a local file inside a folder
// once links are resolved, or an address of a site's origin; nothing is in reach
// until a reach is set. Redirects reach it only once sent on, so a frame's is
// refused by its page (navigation_gate_page.h). Pages get no downloads, plugins,
// script-opened windows, clipboard or permissions.
#pragma once

#include <QUrl>

#include "platform/api/ui/page_reach.h"

class QWebEnginePage;

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::qt {

// The reach of every page from now on: the folders resolved to host folders
// through `files` (a folder on no drive reaches nothing).
void SetPageReach(const ui::PageReach& reach, platform::FileSystem& files);

// Whether a request for `url` may leave now. Data, blob and about URLs
// (what the page already holds) always may.
bool InPageReach(const QUrl& url);

// Puts `page` and its profile under the guard above; once for a profile.
void GuardPage(QWebEnginePage& page);

}  // namespace quenlory::qt
