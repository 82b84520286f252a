// The web engine's side of a page's reach (platform/api/ui/page_reach.h).
// Every request any page of the program makes, whatever made it (the page
// itself, a frame, a picture, a style sheet, a script, a fetch, an
// XMLHttpRequest, a sound or film, a worker, a WebSocket), passes the
// profile's request interceptor, which refuses it before it leaves unless it
// lies in reach: a local file inside one of the folders once links are
// resolved, or an address of one of the sites' origins. (The engine asks
// about a server's redirect only once it has sent it on: a frame's redirect
// is refused before that by its page, navigation_gate_page.h.) Until a reach is
// told, nothing is in reach. Beside that a page gets no downloads to disk,
// no plugins, no windows opened by scripts on their own, no clipboard, and
// every permission it asks for (camera, microphone, location,
// notifications, the pointer, the screen, files, protocol handlers, the
// full screen) is denied.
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
