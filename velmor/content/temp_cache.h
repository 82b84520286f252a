// The local media cache: where it lives, the media and cache folder paths,
// and the folders themselves.
#pragma once

namespace quenlory::ui {
class SoundPlayer;
}

namespace quenlory::velmor {

struct Program;
struct ProgramState;

// The extensions and the media and cache folder fields, from MediaRoot,
// MediaSeparator, LangFile and RealMode. Touches nothing on disk.
void DeriveCachePaths(ProgramState& s);

// DeriveCachePaths, then creates the cache folders that are missing (the
// pack-mode cache "c:\~temp\t~101" hidden). Never deletes anything.
void PrepareTempFolder(Program& p);

// Form1.ClearFile: deletes every file (hidden, system and read-only ones
// too) in the pack-mode cache folders "M1" ... "Eng" under "C:\~temp\t~101";
// with RemoveAll it then stops the sound player and removes those folders,
// the cache and "C:\~temp", each only when empty. Failures are ignored.
void ClearFile(Program& p, bool RemoveAll, ui::SoundPlayer& mp1);

}  // namespace quenlory::velmor
