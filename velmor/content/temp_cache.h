// The local media cache: its folders on disk, made at startup and emptied
// on exit. Where they lie is the shell's DeriveCachePaths.
#pragma once

#include <string>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::ui {
class SoundPlayer;
}

namespace quenlory::velmor {

// The cache of pack mode (media from the pack archives), a hidden folder.
inline constexpr const char* kPackModeCache = "c:\\~temp\\t~101";

// The cache's folders, in the order they are made.
struct CacheFolders {
  const std::string& images;
  const std::string& sounds;
  const std::string& exp;
  const std::string& lang;
  const std::string& m1;
};

// Creates the cache folders that are missing; in pack mode first "c:\~temp"
// and the hidden kPackModeCache. Never deletes anything; failures are ignored.
void CreateCacheFolders(platform::FileSystem& fs, bool realMode, const CacheFolders& folders);

// Form1.ClearFile: deletes every file (hidden, system, read-only too) in the
// pack-mode cache folders under "C:\~temp\t~101" ("M1" ... "Eng" and any other,
// such as the translation folder); with RemoveAll it then stops the sound
// player and removes those folders, the cache and "C:\~temp", each only when
// empty. Failures are ignored.
void ClearFile(platform::FileSystem& fs, bool RemoveAll, ui::SoundPlayer& mp1);

}  // namespace quenlory::velmor
