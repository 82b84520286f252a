#include "velmor/content/temp_cache.h"

#include <array>
#include <string>

#include "common/failures.h"
#include "platform/api/ui/controls.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {
constexpr const char* kTempParent = "c:\\~temp";
constexpr const char* kTempCache = "c:\\~temp\\t~101";

// ClearFile's fixed root and folders, in the orders it empties and removes them.
constexpr const char* kClearRoot = "C:\\~temp\\t~101";
constexpr const char* kClearParent = "C:\\~temp";
constexpr std::array<const char*, 8> kEmptiedFolders = {"M1", "M2", "M3", "M4", "Images", "Sounds", "Exp", "Eng"};
constexpr std::array<const char*, 8> kRemovedFolders = {"M1", "M2", "M3", "M4", "Eng", "Exp", "Sounds", "Images"};

void RemoveNormalFolder(platform::FileSystem& fs, const std::string& folder) {
  common::Step([&] { fs.setAttributes(folder, platform::FileAttributes{}); });
  common::Step([&] { fs.removeFolder(folder); });
}

}  // namespace

void DeriveCachePaths(ProgramState& s) {
  s.PictureExt = ".jpg";
  s.SoundExt = ".wav";
  s.ExpExt = "";
  s.MediaRootLength = static_cast<std::int32_t>(s.MediaRoot.size());
  s.MediaImagesFolder = s.MediaRoot + s.MediaSeparator + "Images";
  s.MediaSoundsFolder = s.MediaRoot + s.MediaSeparator + "Sounds";
  s.MediaExpFolder = s.MediaRoot + s.MediaSeparator + "Exp";
  s.MediaLangFolder = s.MediaRoot + s.MediaSeparator + s.LangFile;
  if (s.RealMode) {
    const std::string& app = s.AppFolder;
    s.CacheRoot = !app.empty() && app.back() == '\\' ? app.substr(0, app.size() - 1) : app;
  } else {
    s.CacheRoot = kTempCache;
  }
  s.CacheImagesFolder = s.CacheRoot + "\\" + "Images";
  s.CacheSoundsFolder = s.CacheRoot + "\\" + "Sounds";
  s.CacheExpFolder = s.CacheRoot + "\\" + "Exp";
  s.CacheM1Folder = s.CacheRoot + "\\" + "M1";
  s.CacheLangFolder = s.CacheRoot + "\\" + s.LangFile;
}

void PrepareTempFolder(Program& p) {
  ProgramState& s = p.state;
  platform::FileSystem& fs = p.platform.files;
  DeriveCachePaths(s);
  if (!s.RealMode) {
    common::Step([&] { fs.createFolder(kTempParent); });
    common::Step([&] { fs.createFolder(kTempCache); });
    common::Step([&] {
      auto attrs = fs.attributes(kTempCache).value_or(platform::FileAttributes{});
      attrs.hidden = true;
      fs.setAttributes(kTempCache, attrs);
    });
  }
  for (const std::string* folder :
       {&s.CacheImagesFolder, &s.CacheSoundsFolder, &s.CacheExpFolder, &s.CacheLangFolder, &s.CacheM1Folder})
    common::Step([&] { fs.createFolder(*folder); });
}

void ClearFile(Program& p, bool RemoveAll, ui::SoundPlayer& mp1) {
  platform::FileSystem& fs = p.platform.files;
  const std::string root = kClearRoot;
  for (const char* name : kEmptiedFolders) {
    const std::string folder = root + "\\" + name;
    std::vector<std::string> files;
    common::Step([&] { files = fs.listFiles(folder); });
    for (const std::string& file : files) {
      common::Step([&] { fs.setAttributes(folder + "\\" + file, platform::FileAttributes{}); });
      common::Step([&] { fs.deleteFile(folder + "\\" + file); });
    }
  }
  if (!RemoveAll) return;
  common::Step([&] { mp1.stop(); });
  for (const char* name : kRemovedFolders) RemoveNormalFolder(fs, root + "\\" + name);
  RemoveNormalFolder(fs, root);
  RemoveNormalFolder(fs, kClearParent);
}

}  // namespace quenlory::velmor
