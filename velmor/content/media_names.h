// Path helpers for media paths and URLs, used across the courseware.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenlory::velmor {

// The text after the last "/" when the path has one, else after the last
// "\"; empty when it has neither. A "/" wins over a later "\".
std::string FileNameOf(std::string_view path);

// Doubled separators collapsed, one left-to-right pass for "//" and one for
// "\\" (so three become two); a leading pair ("\\server", "//host") is kept.
std::string NormalizeSlashes(std::string_view path);

// The download address of a media file when the media location is a URL: `root`,
// one "/", and the components of `below` (by the course path rule) joined by "/",
// every "\" made "/". One "/" at the join: object stores and CDNs take
// "cd//M1/x.s" for another name than "cd/M1/x.s". std::nullopt when `below` is refused.
std::optional<std::string> WebAddressOf(std::string_view root, std::string_view below);

// The enciphered page beside a page path: the text before its last "." plus ".s".
std::string EncipheredPageOf(std::string_view path);

}  // namespace quenlory::velmor
