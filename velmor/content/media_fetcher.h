// Bringing a media file into the local cache: from a pack archive, a web
// address or the media folder, as the settings say.
#pragma once

#include <string>

#include "platform/api/http.h"

namespace quenlory::velmor {

struct Program;

// Limits of one media download; the program never waits longer or holds
// more. Held in ProgramState (DownloadLimits) so that a test may shorten them.
inline constexpr platform::HttpLimits kMediaDownloadLimits{
    .connectTimeout = std::chrono::milliseconds(15'000),
    .totalTimeout = std::chrono::milliseconds(120'000),
    .maxBytes = 64u * 1024u * 1024u,
};

// Downloads of these sizes are failures and are not written.
inline constexpr std::size_t kDownloadTooShort = 2;         // fewer bytes than this
inline constexpr std::size_t kDownloadDiscardedSize = 3243;

// The cache path of a media path (FetchTarget), after bringing the file there
// unless a cached copy is used or Nodownload forbids it; empty for a source
// with a path part that starts with a dot or that ends in a separator. A
// fetch that fails leaves any cached copy as it was and never leaves a
// partial file. Busy is true while the file is extracted, downloaded or
// copied; Form1.lblStatus reads "Downloading..." for the whole call, and is
// repainted at once when a fetch runs.
std::string FetchFile(Program& p, const std::string& source);

}  // namespace quenlory::velmor
