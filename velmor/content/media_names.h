// Path helpers for media paths and URLs, used across the courseware.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

// The text after the last "/" when the path has one, else after the last
// "\"; empty when it has neither. A "/" wins over a later "\".
std::string FileNameOf(std::string_view path);

// Doubled separators collapsed, one left-to-right pass for "//" and one for
// "\\" (so three become two); a leading pair ("\\server", "//host") is kept.
std::string NormalizeSlashes(std::string_view path);

// The address a media path is downloaded from when the media location is a
// URL: every "\" turned into "/", as web clients do (a web address never
// carries "\"; the cache path keeps the media path's own form).
std::string WebAddressOf(std::string_view mediaPath);

// The enciphered page beside a page path: the text before its last "." (the
// whole path when it has none) with ".s" appended.
std::string EncipheredPageOf(std::string_view path);

}  // namespace quenlory::velmor
