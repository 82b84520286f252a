/*
 * Makes and clears the media cache's folders in small steps, each in its own common::Step so that
 * one failure does not keep the rest from being tried. CreateCacheFolders works from parent to
 * child; ClearFile goes the other way, from files to folders to the root and its parent. Clearing
 * works on the fixed pack-mode paths, whatever folders the caller had created.
 */
#include "velmor/content/temp_cache.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/failures.h"
#include "common/text.h"
#include "platform/api/file_system.h"
#include "platform/api/ui/controls.h"

namespace quenlory::velmor {

namespace {
constexpr const char* kTempParent = "c:\\~temp";

// ClearFile's fixed root and folders, in the orders it empties and removes them.
constexpr const char* kClearRoot = "C:\\~temp\\t~101";
constexpr const char* kClearParent = "C:\\~temp";
constexpr std::array<const char*, 8> kEmptiedFolders = {"M1", "M2", "M3", "M4", "Images", "Sounds", "Exp", "Eng"};
// The same eight names as above in another order; a folder added to one list belongs in the other.
constexpr std::array<const char*, 8> kRemovedFolders = {"M1", "M2", "M3", "M4", "Eng", "Exp", "Sounds", "Images"};

// The fixed folders in order, then any other the cache holds (the translation folder).
std::vector<std::string> FoldersToClear(platform::FileSystem& fs, const std::array<const char*, 8>& fixed) {
  std::vector<std::string> names(fixed.begin(), fixed.end());
  // Stays empty when the listing fails, so the fixed folders are still returned. Names are
  // compared without case, so "m1" on disk does not add a second "M1".
  std::vector<std::string> found;
  common::Step([&] { found = fs.listFolders(kClearRoot); });
  for (const std::string& name : found)
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return common::EqualsNoCase(n, name); }))
      names.push_back(name);
  return names;
}

// The attributes go first because Windows refuses to remove a read-only folder. As separate steps,
// a failed reset still lets the removal be tried.
void RemoveNormalFolder(platform::FileSystem& fs, const std::string& folder) {
  common::Step([&] { fs.setAttributes(folder, platform::FileAttributes{}); });
  common::Step([&] { fs.removeFolder(folder); });
}

}  // namespace

void CreateCacheFolders(platform::FileSystem& fs, bool realMode, const CacheFolders& folders) {
  if (!realMode) {
    common::Step([&] { fs.createFolder(kTempParent); });
    common::Step([&] { fs.createFolder(kPackModeCache); });
    common::Step([&] {
      // Starts from the folder's present attributes so that hiding it keeps the others.
      auto attrs = fs.attributes(kPackModeCache).value_or(platform::FileAttributes{});
      attrs.hidden = true;
      fs.setAttributes(kPackModeCache, attrs);
    });
  }
  for (const std::string* folder : {&folders.images, &folders.sounds, &folders.exp, &folders.lang, &folders.m1})
    common::Step([&] { fs.createFolder(*folder); });
}

void ClearFile(platform::FileSystem& fs, bool RemoveAll, ui::SoundPlayer& mp1) {
  const std::string root = kClearRoot;
  for (const std::string& name : FoldersToClear(fs, kEmptiedFolders)) {
    const std::string folder = root + "\\" + name;
    std::vector<std::string> files;
    // A missing folder leaves the list empty and the loop below does nothing.
    common::Step([&] { files = fs.listFiles(folder); });
    for (const std::string& file : files) {
      common::Step([&] { fs.setAttributes(folder + "\\" + file, platform::FileAttributes{}); });
      common::Step([&] { fs.deleteFile(folder + "\\" + file); });
    }
  }
  // Without RemoveAll the emptied folders stay in place.
  if (!RemoveAll) return;
  common::Step([&] { mp1.stop(); });
  for (const std::string& name : FoldersToClear(fs, kRemovedFolders)) RemoveNormalFolder(fs, root + "\\" + name);
  // Children, root, then parent, since each can go only once it is empty. Files lying directly in
  // the root are not deleted above and would keep both it and the parent in place.
  RemoveNormalFolder(fs, root);
  RemoveNormalFolder(fs, kClearParent);
}

}  // namespace quenlory::velmor
