/*
 * Translates between the program's address strings and Qt URLs in both directions, leaving the
 * mapping of paths to the file system passed in.
 */
#include "platform/qt/browser_address.h"

#include <cctype>

#include "platform/api/file_system.h"

namespace quenlory::qt {

namespace {

// Only the address is lowered, so `scheme` must be given in lower case. The colon belongs to the
// prefix, which keeps "http" from matching "https:".
bool HasScheme(const std::string& address, const char* scheme) {
  const std::string prefix = std::string(scheme) + ":";
  if (address.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

QUrl UrlToLoad(const std::string& address, platform::FileSystem& files) {
  if (HasScheme(address, "http") || HasScheme(address, "https") || HasScheme(address, "file"))
    return QUrl(QString::fromStdString(address));
  const std::optional<std::string> host = files.hostPath(address);
  if (!host) return QUrl();
  return QUrl::fromLocalFile(QString::fromStdString(*host));
}

std::string ReportedAddress(const QUrl& url, platform::FileSystem& files) {
  // A Windows path has no place for a query or fragment, so a local URL with either is reported as
  // its full text.
  if (url.isLocalFile() && !url.hasQuery() && !url.hasFragment())
    return files.windowsPath(url.toLocalFile().toStdString());
  return url.toString().toStdString();
}

}  // namespace quenlory::qt
