/*
 * Joins the content library to the running program: each operation builds a ContentAccess from the
 * current state and hands it to the library's overload of the same name. Fetching also passes
 * hooks that report progress in Form1 and keep the window responsive. Decoding picks one of two
 * temporary pages as its destination. The path fields that the rest relies on are derived from the
 * media and application folders, so PrepareTempFolder has to run again after those settings
 * change.
 */
#include "velmor/shell/program_content.h"

#include "velmor/content/media_fetcher.h"
#include "velmor/content/pack_archive.h"
#include "velmor/content/page_cipher.h"
#include "velmor/content/temp_cache.h"
#include "velmor/session/course_reach.h"
#include "velmor/shell/damaged_page.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

// The fetch's view of the program (touching the status label creates Form1).
class ProgramFetchHooks final : public FetchHooks {
 public:
  explicit ProgramFetchHooks(Program& p) : p_(p) {}
  // A running fetch shows its status at once; a cached copy's lasts no time,
  // so it waits for the next paint (a repaint at once waits for the screen).
  void setBusy(bool busy) override {
    // ExitProgram reads this flag and puts off unloading the windows while it is set, so Form1
    // outlives a fetch that is using its label.
    p_.state.Busy = busy;
    if (busy) p_.Form1->lblStatus.refresh();
  }
  void showStatus(std::string_view text) override { p_.Form1->lblStatus.caption = std::string(text); }
  // Handlers can run in the middle of a fetch here, an exit request among them; Busy is what holds
  // that exit back.
  void whileWaiting() override { p_.platform.toolkit.processPendingMessages(); }

 private:
  Program& p_;
};

}  // namespace

ContentSettings ContentSettingsOf(const ProgramState& s) {
  return {.PagePassPhrase = s.PagePassPhrase,
          .DefaultPassPhrase = s.DefaultPassPhrase,
          .KeyFiller = s.KeyFiller,
          .PackShift = s.PackShift,
          .AppFolder = s.AppFolder,
          .TranslationFolder = s.LangFile,
          .RealMode = s.RealMode,
          .MediaIsUrl = s.MediaIsUrl,
          .MediaSeparator = s.MediaSeparator,
          .MediaRootLength = s.MediaRootLength,
          .CacheRoot = s.CacheRoot,
          .Nodownload = s.Nodownload,
          .AlwaysUpdate = s.AlwaysUpdate,
          .DownloadLimits = s.DownloadLimits};
}

ContentAccess ContentAccessOf(Program& p) {
  return {.files = p.platform.files,
          .http = p.platform.http,
          .packIndexes = p.PackIndexes,
          .settings = ContentSettingsOf(p.state)};
}

void CryptFile(Program& p, const std::string& source, const std::string& destination, const std::string& passPhrase,
               bool encipher) {
  ContentAccess c = ContentAccessOf(p);
  // The ContentAccess argument selects the library's overload; passing p instead would call this
  // function again without end.
  CryptFile(c, source, destination, passPhrase, encipher);
}

void DecryptPage(Program& p, const std::string& source, const std::string& destination) {
  ContentAccess c = ContentAccessOf(p);
  DecryptPage(c, source, destination);
}

void DecodePage(Program& p, const std::string& source, std::int32_t target) {
  // Any target but 1 means TempPage, which the lesson window and printing both use with 0, so each
  // decode replaces the page before it.
  const std::string& destination = target == 1 ? p.state.TempPage2 : p.state.TempPage;
  try {
    DecryptPage(p, source, destination);
  } catch (const PageCipherError&) {
    // The notice, not random characters or the page before; the step still fails.
    WriteDamagedPageNotice(p, source, destination);
    throw;
  }
}

std::int32_t ExtractFromPack(Program& p, const std::string& archive, const std::string& member,
                             const std::string& destination) {
  ContentAccess c = ContentAccessOf(p);
  return ExtractFromPack(c, archive, member, destination);
}

std::string FetchFile(Program& p, const std::string& source) {
  ContentAccess c = ContentAccessOf(p);
  ProgramFetchHooks hooks(p);
  const std::optional<std::string> target = FetchFile(c, hooks, source);
  // FetchTarget still holds the previous path after this return, so a caller must test the
  // returned string for empty.
  if (!target) return {};
  p.state.FetchTarget = *target;
  return *target;
}

void DeriveCachePaths(ProgramState& s) {
  s.PictureExt = ".jpg";
  s.SoundExt = ".wav";
  s.ExpExt = "";
  // Counts bytes without the separator: "D:\course" gives 9.
  s.MediaRootLength = static_cast<std::int32_t>(s.MediaRoot.size());
  // With MediaRoot "D:\course" and separator "\" this is "D:\course\Images". The separator varies
  // because the root may be a URL; the cache paths below are local and use a fixed backslash.
  s.MediaImagesFolder = s.MediaRoot + s.MediaSeparator + "Images";
  s.MediaSoundsFolder = s.MediaRoot + s.MediaSeparator + "Sounds";
  s.MediaExpFolder = s.MediaRoot + s.MediaSeparator + "Exp";
  s.MediaLangFolder = s.MediaRoot + s.MediaSeparator + s.LangFile;
  if (s.RealMode) {
    const std::string& app = s.AppFolder;
    // Drops one trailing backslash, so "C:\app\" gives "C:\app\Images" below and not a doubled
    // one. The empty test comes first because back() on an empty string is undefined.
    s.CacheRoot = !app.empty() && app.back() == '\\' ? app.substr(0, app.size() - 1) : app;
  } else {
    s.CacheRoot = kPackModeCache;
  }
  s.CacheImagesFolder = s.CacheRoot + "\\" + "Images";
  s.CacheSoundsFolder = s.CacheRoot + "\\" + "Sounds";
  s.CacheExpFolder = s.CacheRoot + "\\" + "Exp";
  s.CacheM1Folder = s.CacheRoot + "\\" + "M1";
  // Built from LangFile like MediaLangFolder, so both go stale together when the language changes
  // until the paths are derived again.
  s.CacheLangFolder = s.CacheRoot + "\\" + s.LangFile;
}

void PrepareTempFolder(Program& p) {
  ProgramState& s = p.state;
  // Must come first: the folder creation below reads the cache paths this sets.
  DeriveCachePaths(s);
  // The media folder (a CD) is course data: no link below it is followed.
  if (!s.MediaIsUrl && !s.MediaRoot.empty()) p.platform.files.refuseLinksBelow(s.MediaRoot);
  CreateCacheFolders(p.platform.files, s.RealMode,
                     {.images = s.CacheImagesFolder,
                      .sounds = s.CacheSoundsFolder,
                      .exp = s.CacheExpFolder,
                      .lang = s.CacheLangFolder,
                      .m1 = s.CacheM1Folder});
  TellPageReach(p);
}

void ClearFile(Program& p, bool RemoveAll, ui::SoundPlayer& mp1) { ClearFile(p.platform.files, RemoveAll, mp1); }

}  // namespace quenlory::velmor
