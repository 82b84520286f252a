// The content library (velmor/content) over ProgramState, with the status in
// Form1.lblStatus and the Busy flag.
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

void CryptFile(Program& p, const std::string& source, const std::string& destination, const std::string& passPhrase,
               bool encipher);
void DecryptPage(Program& p, const std::string& source, const std::string& destination);
// DecryptPage into TempPage2 for target 1, else TempPage; a damaged page
// leaves the notice there, then throws as DecryptPage does.
void DecodePage(Program& p, const std::string& source, std::int32_t target);

std::int32_t ExtractFromPack(Program& p, const std::string& archive, const std::string& member,
                             const std::string& destination);

// FetchFile, the cache path also left in FetchTarget ("" for a refused
// source, FetchTarget kept); Busy and "Downloading..." for the whole call.
std::string FetchFile(Program& p, const std::string& source);

// The media and cache path fields from the settings; touches nothing on disk.
void DeriveCachePaths(ProgramState& s);

// DeriveCachePaths, then creates missing cache folders (the pack-mode one,
// "c:\~temp\t~101", hidden); deletes nothing.
void PrepareTempFolder(Program& p);

// Form1.ClearFile of the library on the program's files.
void ClearFile(Program& p, bool RemoveAll, ui::SoundPlayer& mp1);

}  // namespace quenlory::velmor
