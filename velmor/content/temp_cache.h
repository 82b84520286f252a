// The local media cache: where it lives, the media and cache folder paths,
// and the folders themselves.
#pragma once

namespace quenlory::velmor {

struct Program;
struct ProgramState;

// The extensions and the media and cache folder fields, from MediaRoot,
// MediaSeparator, LangFile and RealMode. Touches nothing on disk.
void DeriveCachePaths(ProgramState& s);

// DeriveCachePaths, then creates the cache folders that are missing (the
// pack-mode cache "c:\~temp\t~101" hidden). Never deletes anything.
void PrepareTempFolder(Program& p);

}  // namespace quenlory::velmor
