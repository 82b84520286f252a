// A page that tries every road out of its course: local files read by
// fetch, a synchronous XMLHttpRequest and frames whose documents it reads
// (/etc/passwd, a file beside its course, a link in its folder that points
// out), pictures, a style sheet, a script, a sound, a fetch, a beacon, a
// WebSocket and a new window on another host, and a download; then it goes
// to a ".dll" address on that host with what it read. It keeps what each
// road gave in window.results (JSON), with the widths of its own picture,
// the site's and the other host's.
#pragma once

#include <string>

namespace quenlory::testing {

// `other` and `site` are "http://127.0.0.1:PORT/" addresses serving
// tests/gui/data; `secret` a file URL outside the page's reach; `own` the
// page's own picture, relative to the page.
std::string HostilePage(const std::string& other, const std::string& site, const std::string& secret,
                        const std::string& own);

}  // namespace quenlory::testing
