// The courseware's one process-wide record; zeroed at the start, kept all run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/api/display.h"
#include "platform/api/http.h"
#include "velmor/content/content_access.h"

namespace quenlory::velmor {

struct ProgramState {
  // Paths and files
  std::string AppFolder;  // program folder, always ending in a backslash
  std::string TempPage;   // program folder + "\m1\oop.htm"
  std::string TempPage2;  // program folder + "\m1\oop2.htm"

  // Settings
  bool AlwaysUpdate = false;
  bool Nodownload = false;
  bool SetResolution = false;
  std::int32_t Level = 0;
  bool RealMode = false;
  std::string MediaRoot;
  std::string MediaSeparator;
  bool MediaIsUrl = false;
  std::array<std::string, 11> LangFiles{};  // 1..8 used
  std::int32_t LangIndex = 0;
  std::string LangFile;

  // Page cipher and pack archives: settings of the installation, from the
  // section "ZuQContent" of the settings file (LoadContentSettings)
  std::string PagePassPhrase;     // pass phrase of every course page
  std::string DefaultPassPhrase;  // used by CryptFile for an empty pass phrase
  std::string KeyFiller;          // one character padding the key text
  std::uint8_t PackShift = 0;     // restores a transformed pack byte b as b + PackShift

  // Language
  std::string LanguageFont;
  std::int32_t FontSize = 0;
  std::int32_t FontSmallSize = 0;
  std::string ProgName;
  std::string LangCaption;
  std::string Meaning;
  std::array<std::string, 41> LessonTitles{};  // 1..40 used
  std::string DamagedPageText;                 // shown in place of a page that does not decipher; "" for the built-in

  // Media and cache paths
  std::int32_t MediaRootLength = 0;
  std::string MediaImagesFolder, MediaSoundsFolder, MediaExpFolder, MediaLangFolder;
  std::string CacheRoot;
  std::string CacheImagesFolder, CacheSoundsFolder, CacheExpFolder, CacheM1Folder, CacheLangFolder;
  std::string PictureExt, SoundExt, ExpExt;

  // Lesson and page
  std::array<std::string, 31> PagePaths{};
  std::array<std::int32_t, 31> PageKinds{};
  std::int32_t PageCount = 0;
  std::int32_t CurrentPage = 0;
  std::string CurrentPageFile;
  bool Navigating = false;
  bool Busy = false;

  // Word card and fetch working values
  std::string WordPictureFile, WordSoundFile, WordExpFile;
  std::string FetchTarget;
  platform::HttpLimits DownloadLimits = kMediaDownloadLimits;  // time-outs and size cap of FetchFile's downloads

  // Windows and display
  bool PageWindowLoaded = false;
  bool IndexWindowLoaded = false;
  std::int32_t OriginalScreenWidth = 0;
  std::int32_t OriginalScreenHeight = 0;
  bool ResolutionChanged = false;
  platform::DisplayModeRecord DisplayModeRecord{};
};

}  // namespace quenlory::velmor
