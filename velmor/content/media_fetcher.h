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

// Where FetchFile puts a media path, without fetching (so a reader such as the page
// print finds it in any media mode): its part below the media root put below the
// cache root. std::nullopt when the rule refuses the part or it is glued to the root.
std::optional<std::string> CachePathOf(const ContentSettings& s, std::string_view source);

// The cache path of a media path (FetchTarget), after bringing the file there
// unless a cached copy is used or Nodownload forbids it. std::nullopt, showing
// nothing, for a path part starting with a dot or ending in a separator, or a part
// below the media root the rule refuses (course_paths.h). A failed fetch leaves
// any cached copy as it was and no partial file. hooks.setBusy is true while the
// file is extracted, downloaded or copied; the status reads "Downloading..." throughout.
std::optional<std::string> FetchFile(ContentAccess& c, FetchHooks& hooks, const std::string& source);

}  // namespace quenlory::velmor
