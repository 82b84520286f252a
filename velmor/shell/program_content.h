// The content operations over the courseware's run: the content library
// (velmor/content) with the settings of ProgramState, its pack index, the
// status in Form1.lblStatus and the Busy flag.
#pragma once

#include <cstdint>
#include <string>

#include "velmor/content/content_access.h"

namespace quenlory::ui {
class SoundPlayer;
}

namespace quenlory::velmor {

struct Program;
struct ProgramState;

// The content settings as ProgramState holds them now.
ContentSettings ContentSettingsOf(const ProgramState& s);
// The program's files, HTTP client and pack index with those settings.
ContentAccess ContentAccessOf(Program& p);

void CryptFile(Program& p, const std::string& source, const std::string& destination,
               const std::string& passPhrase, bool encipher);
void DecryptPage(Program& p, const std::string& source, const std::string& destination);
// DecryptPage into TempPage2 for target 1, into TempPage for any other. A
// page that cannot be read or does not decipher to a document leaves the
// damaged-page notice there (WriteDamagedPageNotice), then throws as
// DecryptPage does.
void DecodePage(Program& p, const std::string& source, std::int32_t target);

std::int32_t ExtractFromPack(Program& p, const std::string& archive, const std::string& member,
                             const std::string& destination);

// FetchFile of the library; the cache path is also left in FetchTarget. A
// refused source gives "" and leaves FetchTarget as it was. Busy is true
// while the file is brought; Form1.lblStatus reads "Downloading..." for the
// whole call; window messages run while a download waits.
std::string FetchFile(Program& p, const std::string& source);

// The extensions and the media and cache folder fields, from MediaRoot,
// MediaSeparator, LangFile and RealMode. Touches nothing on disk.
void DeriveCachePaths(ProgramState& s);

// DeriveCachePaths, then creates the cache folders that are missing (the
// pack-mode cache "c:\~temp\t~101" hidden). Never deletes anything.
void PrepareTempFolder(Program& p);

// Form1.ClearFile of the library on the program's files.
void ClearFile(Program& p, bool RemoveAll, ui::SoundPlayer& mp1);

}  // namespace quenlory::velmor
