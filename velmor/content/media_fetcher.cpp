/*
 * Turns a media path into the path of a local copy and, where the settings allow, brings the bytes
 * there first. FetchFile refuses unsuitable paths, gets the target from CachePathOf, and then
 * picks one of three ways: the pack archive when RealMode is off, otherwise HTTP or a plain copy
 * depending on MediaIsUrl. The target comes back whether or not the fetch worked, so a caller has
 * to check that the file exists.
 */
#include "velmor/content/media_fetcher.h"

#include <algorithm>

#include "common/failures.h"
#include "velmor/content/archive_choice.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/whole_file.h"

namespace quenlory::velmor {

namespace {

void ReplaceSlashes(std::string& path) { std::replace(path.begin(), path.end(), '/', '\\'); }

// A negative length counts as 0; cast directly, -1 would become a huge unsigned length.
std::size_t RootLength(const ContentSettings& s) { return static_cast<std::size_t>(std::max(s.MediaRootLength, 0)); }

void ExtractFromArchive(ContentAccess& c, const std::string& source, const std::string& target) {
  const std::string archive = PackArchiveFor(source, c.settings.TranslationFolder);
  // No archive for this path means nothing is written, and the result code of the extraction below
  // is dropped as well. AppFolder is joined to "Data" without a separator, so it has to end in
  // one.
  if (archive.empty()) return;
  // Archives are read only in pack mode, whose temporary cache the exit empties:
  // its files need not survive a crash.
  ExtractFromPack(c, c.settings.AppFolder + "Data\\" + archive, FileNameOf(source), target, FileUse::Scratch);
}

void Download(ContentAccess& c, FetchHooks& hooks, const std::string& source, const std::string& target) {
  const std::size_t rootLength = RootLength(c.settings);
  const std::optional<std::string_view> below = PartBelowRoot(source, rootLength);
  if (!below) return;
  const std::optional<std::string> address = WebAddressOf(std::string_view(source).substr(0, rootLength), *below);
  if (!address) return;
  const platform::HttpResult got = c.http.get(*address, c.settings.DownloadLimits, [&hooks] { hooks.whileWaiting(); });
  // Bodies of 0 or 1 bytes and of exactly 3243 bytes are dropped even when the request succeeded.
  // Returning before the replacement keeps an older cached copy.
  if (!got.ok || got.body.size() < kDownloadTooShort || got.body.size() == kDownloadDiscardedSize) return;
  ReplaceWholeFile(c.files, target, got.body);
}

void CopyFromMediaFolder(platform::FileSystem& fs, const std::string& source, const std::string& target) {
  // A size that cannot be read counts as 0 and passes the limit, so the copy is still tried.
  if (!fs.fileExists(source) || fs.fileSize(source).value_or(0) > kMaxMediaFileBytes) return;
  // The copy is written beside the cached one and renamed over it, so the
  // old copy is deleted only once the new one is whole.
  if (fs.fileExists(target)) common::Step([&] { fs.setAttributes(target, platform::FileAttributes{}); });
  fs.copyFile(source, target);
}

void SetStatus(FetchHooks& hooks, const char* text) {
  common::Step([&] { hooks.showStatus(text); });
}

}  // namespace

std::optional<std::string> CachePathOf(const ContentSettings& s, std::string_view source) {
  const std::optional<std::string_view> below = PartBelowRoot(source, RootLength(s));
  if (!below) return std::nullopt;
  return JoinCoursePath(s.CacheRoot, *below);
}

std::optional<std::string> FetchFile(ContentAccess& c, FetchHooks& hooks, const std::string& sourcePath) {
  const ContentSettings& s = c.settings;
  std::string source = sourcePath;
  // The search covers the whole path: "M1/../x.s" is refused for its "/.", while "a.b/x.s" passes
  // because its dot follows a letter.
  if (source.find("/.") != std::string::npos || source.find("\\.") != std::string::npos) return std::nullopt;
  if (!source.empty() && (source.back() == '\\' || source.back() == '/')) return std::nullopt;
  const std::optional<std::string> cachePath = CachePathOf(s, source);
  if (!cachePath) return std::nullopt;
  const std::string& target = *cachePath;
  SetStatus(hooks, "Downloading...");
  // Done after the cache path is worked out, so only the source changes. With no "/" left,
  // FileNameOf splits at the last "\".
  if (s.MediaSeparator == "\\") ReplaceSlashes(source);
  // AlwaysUpdate makes an existing copy count as missing, but Nodownload still wins: with both set
  // nothing is fetched and the old copy stays.
  const bool cached = c.files.fileExists(target) && !s.AlwaysUpdate;
  if (!cached && !s.Nodownload) {
    hooks.setBusy(true);
    common::Step([&] {
      if (!s.RealMode)
        ExtractFromArchive(c, source, target);
      else if (s.MediaIsUrl)
        Download(c, hooks, source, target);
      else
        CopyFromMediaFolder(c.files, source, target);
    });
    hooks.setBusy(false);
  }
  SetStatus(hooks, "");
  return target;
}

}  // namespace quenlory::velmor
