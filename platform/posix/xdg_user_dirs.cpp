/*
 * Picks one folder setting out of a text of quoted assignments. ParseUserDir cuts the text into
 * lines and gives each to ParseLine, which returns a folder or nothing. A later valid line
 * replaces an earlier result, while an invalid one leaves it standing.
 */
#include "platform/posix/xdg_user_dirs.h"

#include "common/text.h"

namespace quenlory::platform::posix {

namespace {

std::optional<std::string> ParseLine(std::string_view line, std::string_view key, const std::string& home) {
  line = common::TrimBlanks(line);
  // This tests only a prefix; the "=" demanded next is what keeps the key XDG_DESKTOP_DIR from
  // matching a line for XDG_DESKTOP_DIRS.
  if (line.substr(0, key.size()) != key) return std::nullopt;
  line = common::TrimBlanks(line.substr(key.size()));
  if (line.empty() || line.front() != '=') return std::nullopt;
  line = common::TrimBlanks(line.substr(1));
  if (line.empty() || line.front() != '"') return std::nullopt;
  line.remove_prefix(1);

  std::string value;
  bool closed = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Taking the escaped character here keeps a \" from closing the value.
    if (line[i] == '\\' && i + 1 < line.size()) {
      value += line[++i];
    } else if (line[i] == '"') {
      closed = true;
      break;
    } else {
      value += line[i];
    }
  }
  if (!closed) return std::nullopt;
  constexpr std::string_view kHome = "$HOME";
  if (value.compare(0, kHome.size(), kHome) == 0 && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
    // With the home folder /home/u, "$HOME/" gives /home/u and "$HOME/Desktop/" gives
    // /home/u/Desktop.
    std::string rest = value.substr(kHome.size());
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    return rest.empty() ? home : home + rest;
  }
  if (!value.empty() && value.front() == '/') return value;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseUserDir(std::string_view text, std::string_view key, const std::string& home) {
  std::optional<std::string> found;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline uses up the whole text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (auto folder = ParseLine(line, key, home)) found = std::move(folder);
  }
  return found;
}

}  // namespace quenlory::platform::posix
