// What a page shown in a browser may load: the files of a few folders and
// what a few web sites serve. Everything else a page asks for, by any road
// (a link, a script's navigation, a frame, a picture, a style sheet, a
// script, a fetch, an XMLHttpRequest, a sound or film, a WebSocket), is
// refused before it leaves: a page is outside content and reaches only its
// course.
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

// The scheme, host and port of a web address, lower-cased and with the port
// written out ("http://host:80"); WebSocket schemes count as their web
// scheme (ws as http, wss as https). Nothing for any other address, one
// without a host, or one whose port is not a number.
std::optional<std::string> WebOriginOf(std::string_view address);

// Whether an address as a browser reports it lies in reach: a Windows path
// inside one of the folders (letter case, "/" for "\", doubled separators,
// "." and ".." as the file system takes them), or a web address of one of
// the sites' origins. Any other address (a file URL, another scheme, a path
// with no drive) is out of reach.
bool InReach(const PageReach& reach, std::string_view address);

}  // namespace quenlory::ui
