// The settings file "Data\ZuQ.ini", the language file "Data\<lang>.inf" and
// what they put into ProgramState and the windows.
#pragma once

#include <cstdint>

namespace quenlory::velmor {

struct Program;

// Fills the settings and language fields of ProgramState, then applies the
// language to the windows. A value that does not convert ends it where it
// stands: what was assigned stays, nothing after it happens.
void LoadSettings(Program& p);

// The page cipher's and the pack archives' settings of the installation:
// section "ZuQContent" of "Data\ZuQ.ini" (PagePassPhrase, DefaultPassPhrase,
// KeyFiller, PackShift), which LoadSettings never reads. A missing key reads
// as empty; a PackShift that is not a whole number from 0 to 255 reads as 0.
// Runs at startup before anything deciphers or extracts.
void LoadContentSettings(Program& p);

// Language fonts and captions onto Form4 and Form1.
void ApplyLanguageLabels(Program& p);

// Makes language n current: records it, reloads, re-derives the cache paths.
void SelectLanguage(Program& p, std::int16_t n);

}  // namespace quenlory::velmor
