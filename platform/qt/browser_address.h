// The two forms of a browser address: what the program writes and reads
// (a Windows path for a local file, or a URL) and what the web engine loads.
#pragma once

#include <string>

#include <QUrl>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::qt {

// Navigate2's argument as a URL to load: http, https and file URLs as they
// are, anything else a Windows path resolved through the file system. An
// invalid URL when the path lies on no drive.
QUrl UrlToLoad(const std::string& address, platform::FileSystem& files);

// The address BeforeNavigate2 and DocumentComplete report for a page's request:
// a local file as its Windows path ("C:\Quenlory\m1\L3.inf"), so the handlers
// find the link's name after the last slash or backslash; any other URL as text.
std::string ReportedAddress(const QUrl& url, platform::FileSystem& files);

}  // namespace quenlory::qt
