/*
 * Decides whether a page may load an address by reducing the address and the permitted entries to
 * one comparable form. InReach first tries the address as a drive path, whose components must
 * begin with those of a folder; failing that, its web origin must equal a site's. An address that
 * yields neither form matches nothing, so an empty PageReach refuses everything.
 */
#include "platform/api/ui/page_reach.h"

#include <algorithm>
#include <cctype>

namespace quenlory::ui {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsDrivePath(std::string_view s) {
  return s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':';
}

// A Windows path as its components ("c:", "quenlory", "data"), in small
// letters, with "." dropped and ".." taking one back, never the drive.
std::optional<std::vector<std::string>> PathComponents(std::string_view path) {
  if (!IsDrivePath(path)) return std::nullopt;
  std::vector<std::string> parts{Lower(path.substr(0, 2))};
  std::string part;
  auto flush = [&] {
    if (part == "..") {
      // The drive stays as the first part, so surplus ".." are dropped: "C:\a\..\..\b" gives "c:",
      // "b".
      if (parts.size() > 1) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(Lower(part));
    }
    part.clear();
  };
  for (const char c : path.substr(2)) {
    if (c == '\\' || c == '/') {
      flush();
    } else {
      part += c;
    }
  }
  flush();
  return parts;
}

bool InFolder(const std::vector<std::string>& path, std::string_view folder) {
  const std::optional<std::vector<std::string>> root = PathComponents(folder);
  // Whole components are compared, so "C:\Data2" is not inside "C:\Data". The size test must come
  // first: std::equal reads as many parts of path as root has.
  return root && root->size() <= path.size() && std::equal(root->begin(), root->end(), path.begin());
}

}  // namespace

std::optional<std::string> WebOriginOf(std::string_view address) {
  const std::size_t colon = address.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  std::string scheme = Lower(address.substr(0, colon));
  if (scheme == "ws") scheme = "http";
  if (scheme == "wss") scheme = "https";
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string_view authority = address.substr(colon + 3);
  // Cut before "@" and ":" are looked for, so that neither is picked up from a path or query.
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  // Credentials before an "@" name no host.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  std::string_view host = authority;
  std::string_view port;
  const std::size_t portColon = authority.rfind(':');
  // A colon with "]" after it belongs to a bracketed IPv6 host: "[::1]" stays whole, "[::1]:8080"
  // splits at its last colon.
  if (portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos) {
    host = authority.substr(0, portColon);
    port = authority.substr(portColon + 1);
  }
  if (host.empty()) return std::nullopt;
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) || port.size() > 5)
    return std::nullopt;
  std::string portText(port);
  while (portText.size() > 1 && portText.front() == '0') portText.erase(0, 1);
  if (portText.empty()) portText = scheme == "https" ? "443" : "80";
  return scheme + "://" + Lower(host) + ":" + portText;
}

bool InReach(const PageReach& reach, std::string_view address) {
  if (const std::optional<std::vector<std::string>> path = PathComponents(address)) {
    return std::any_of(reach.folders.begin(), reach.folders.end(),
                       [&](const std::string& folder) { return InFolder(*path, folder); });
  }
  const std::optional<std::string> origin = WebOriginOf(address);
  // Origin is tested first because two empty optionals compare equal: an address without an origin
  // would otherwise match a site entry without one.
  return origin && std::any_of(reach.sites.begin(), reach.sites.end(),
                               [&](const std::string& site) { return WebOriginOf(site) == origin; });
}

}  // namespace quenlory::ui
