// Bringing a media file into the local cache: from a pack archive, a web
// address or the media folder, as the settings say.
#pragma once

#include <optional>
#include <string>

#include "velmor/content/content_access.h"

namespace quenlory::velmor {

// Downloads of these sizes are failures and are not written.
inline constexpr std::size_t kDownloadTooShort = 2;         // fewer bytes than this
inline constexpr std::size_t kDownloadDiscardedSize = 3243;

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
