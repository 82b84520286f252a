// What the content code works with: file system, HTTP client, the installation's
// page, archive and media settings, and the pack index. The shell fills it
// (velmor/shell/program_content.h); tools and tests may fill it themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api/file_system.h"
#include "platform/api/http.h"
#include "velmor/content/pack_index.h"

namespace quenlory::velmor {

// The largest media file brought into the cache (downloaded, copied or extracted);
// a larger one is left where it is and the fetch brings nothing.
inline constexpr std::uint64_t kMaxMediaFileBytes = 64u * 1024u * 1024u;

// Limits of one media download, never exceeded; in ProgramState (DownloadLimits)
// so a test may shorten them.
inline constexpr platform::HttpLimits kMediaDownloadLimits{
    .connectTimeout = std::chrono::milliseconds(15'000),
    .totalTimeout = std::chrono::milliseconds(120'000),
    .maxBytes = kMaxMediaFileBytes,
};

struct ContentSettings {
  // Page cipher
  std::string PagePassPhrase;     // pass phrase of every course page
  std::string DefaultPassPhrase;  // used by CryptFile for an empty pass phrase
  std::string KeyFiller;          // one character padding the key text
  // Pack archives
  std::uint8_t PackShift = 0;     // restores a transformed pack byte b as b + PackShift
  std::string AppFolder;          // program folder, ending in a backslash; the archives lie in its "Data"
  std::string TranslationFolder;  // the edition's translation folder ("Tur"), whose archive PackArchiveFor names
  // Media and cache
  bool RealMode = false;       // media from MediaRoot; else from the pack archives
  bool MediaIsUrl = false;     // MediaRoot is a web address
  std::string MediaSeparator;  // "\" or "/"
  std::int32_t MediaRootLength = 0;
  std::string CacheRoot;  // where fetched media go, without a final backslash
  bool Nodownload = false;
  bool AlwaysUpdate = false;
  platform::HttpLimits DownloadLimits = kMediaDownloadLimits;
};

// What FetchFile needs from the program around a fetch.
class FetchHooks {
 public:
  virtual ~FetchHooks() = default;
  // True while the file is extracted, downloaded or copied.
  virtual void setBusy(bool busy) = 0;
  // The status line: "Downloading..." for the whole fetch, then "".
  virtual void showStatus(std::string_view text) = 0;
  // Runs every few milliseconds while a download waits, so windows stay live.
  virtual void whileWaiting() = 0;
};

struct ContentAccess {
  platform::FileSystem& files;
  platform::HttpClient& http;
  PackIndexCache& packIndexes;  // ExtractFromPack's index of each archive, kept between calls
  ContentSettings settings;
};

}  // namespace quenlory::velmor
