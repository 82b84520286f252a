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

// The address a media file is downloaded from when the media location is a
// URL: `root` (the media root), one "/", and the components of `below` (the
// media path's part below the root, by the course path rule) joined by "/".
// The root's closing separators and the part's opening ones meet as that one
// "/": object stores and content delivery networks take "cd//M1/x.s" for
// another name than "cd/M1/x.s". A web address never carries "\", so every
// "\" becomes "/" (the cache path keeps backslashes). std::nullopt when the
// rule refuses `below`.
std::optional<std::string> WebAddressOf(std::string_view root, std::string_view below);

// The enciphered page beside a page path: the text before its last "." (the
// whole path when it has none) with ".s" appended.
std::string EncipheredPageOf(std::string_view path);

}  // namespace quenlory::velmor
