#include "velmor/content/media_fetcher.h"

#include <algorithm>

#include "common/failures.h"
#include "velmor/content/archive_choice.h"
#include "velmor/content/media_names.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/whole_file.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

void ReplaceSlashes(std::string& path) { std::replace(path.begin(), path.end(), '/', '\\'); }

void ExtractFromArchive(Program& p, const std::string& source) {
  const std::string archive = PackArchiveFor(source);
  if (archive.empty()) return;
  ExtractFromPack(p, p.state.AppFolder + "Data\\" + archive, FileNameOf(source), p.state.FetchTarget);
}

void Download(Program& p, const std::string& source) {
  ui::Toolkit& toolkit = p.platform.toolkit;
  const platform::HttpResult got =
      p.platform.http.get(source, p.state.DownloadLimits, [&toolkit] { toolkit.processPendingMessages(); });
  if (!got.ok || got.body.size() < kDownloadTooShort || got.body.size() == kDownloadDiscardedSize) return;
  ReplaceWholeFile(p.platform.files, p.state.FetchTarget, got.body);
}

void CopyFromMediaFolder(Program& p, const std::string& source) {
  platform::FileSystem& fs = p.platform.files;
  const std::string& target = p.state.FetchTarget;
  if (!fs.fileExists(source)) return;
  // The copy is written beside the cached one and renamed over it, so the
  // old copy is deleted only once the new one is whole.
  if (fs.fileExists(target)) common::Step([&] { fs.setAttributes(target, platform::FileAttributes{}); });
  fs.copyFile(source, target);
}

void SetStatus(Program& p, const char* text) {
  common::Step([&] { p.Form1->lblStatus.caption = text; });
}

// The status on the screen at once, before a fetch holds the window up.
void ShowStatusNow(Program& p) {
  common::Step([&] { p.Form1->lblStatus.refresh(); });
}

}  // namespace

std::string FetchFile(Program& p, const std::string& sourcePath) {
  ProgramState& s = p.state;
  std::string source = sourcePath;
  if (source.find("/.") != std::string::npos || source.find("\\.") != std::string::npos) return {};
  if (!source.empty() && (source.back() == '\\' || source.back() == '/')) return {};
  SetStatus(p, "Downloading...");
  if (s.MediaSeparator == "\\") ReplaceSlashes(source);
  std::string below = source.substr(std::min<std::size_t>(static_cast<std::size_t>(std::max(s.MediaRootLength, 0)),
                                                          source.size()));
  ReplaceSlashes(below);
  s.FetchTarget = NormalizeSlashes(s.CacheRoot + below);
  const bool cached = p.platform.files.fileExists(s.FetchTarget) && !s.AlwaysUpdate;
  if (!cached && !s.Nodownload) {
    // Only a fetch that runs is worth the synchronous repaint: the window's
    // next paint shows a cached copy's status change, which lasts no time.
    ShowStatusNow(p);
    s.Busy = true;
    common::Step([&] {
      if (!s.RealMode)
        ExtractFromArchive(p, source);
      else if (s.MediaIsUrl)
        Download(p, source);
      else
        CopyFromMediaFolder(p, source);
    });
    s.Busy = false;
  }
  SetStatus(p, "");
  return s.FetchTarget;
}

}  // namespace quenlory::velmor
