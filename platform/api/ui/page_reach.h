// What a browser page may load: a few folders' files and a few web sites.
// Anything else, by any road (link, script, frame, picture, fetch, WebSocket),
// is refused before it leaves: a page is outside content.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::ui {

struct PageReach {
  // Windows paths ("C:\Quenlory\"): the folder and everything below it.
  std::vector<std::string> folders;
  // Web addresses ("http://host:8080/cd/"): whatever their scheme, host and
  // port serve.
  std::vector<std::string> sites;

  bool operator==(const PageReach&) const = default;
};

// A web address's origin, lower-cased with the port written out
// ("http://host:80"), ws as http and wss as https; nothing for any other
// address, one without a host or with a port that is not a number.
std::optional<std::string> WebOriginOf(std::string_view address);

// Whether a browser's address is in reach: a Windows path inside a folder
// (case, "/", doubled separators, "." and ".." as the file system takes them)
// or an address of a site's origin; anything else is not.
bool InReach(const PageReach& reach, std::string_view address);

}  // namespace quenlory::ui
