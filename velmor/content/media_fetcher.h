// Bringing a media file into the local cache: from a pack archive, a web
// address or the media folder, as the settings say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "velmor/content/content_access.h"

namespace quenlory::velmor {

// Downloads of these sizes are failures and are not written.
inline constexpr std::size_t kDownloadTooShort = 2;  // fewer bytes than this
inline constexpr std::size_t kDownloadDiscardedSize = 3243;

// The cache path of a media path: its part below the media root put below
// the cache root by the course path rule. What FetchFile gives and fills,
// without fetching: where a step that reads a fetched file (the print of the
// page on show) finds it, in every media mode. std::nullopt when the rule
// refuses the part, or it is glued to the root.
std::optional<std::string> CachePathOf(const ContentSettings& s, std::string_view source);

// The cache path of a media path (the courseware's FetchTarget), after
// bringing the file there unless a cached copy is used or Nodownload forbids
// it; std::nullopt, with nothing shown, for a source with a path part that
// starts with a dot or that ends in a separator, or whose part below the
// media root the course path rule refuses (course_paths.h: a drive, a name
// of only dots and blanks, a part glued to the root's last folder name, as
// "C:\QuenloryX\page.s" below "C:\Quenlory"). A fetch that fails leaves any
// cached copy as it was and never leaves a partial file. hooks.setBusy is
// true while the file is extracted, downloaded or copied; the status reads
// "Downloading..." for the whole call.
std::optional<std::string> FetchFile(ContentAccess& c, FetchHooks& hooks, const std::string& source);

}  // namespace quenlory::velmor
