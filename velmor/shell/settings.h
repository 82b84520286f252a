// The settings file "Data\ZuQ.ini", the language file "Data\<lang>.inf" and
// what they put into ProgramState and the windows.
#pragma once

#include <cstdint>
#include <string_view>

namespace quenlory::velmor {

struct Program;

// The content settings a settings file without them gets: the values the
// demo course's pages and archives are built with (course/cd/Data/ZuQ.ini).
// The page cipher hides the pages from a casual look only; these are no
// secret, they ship with every course in its settings file.
inline constexpr std::string_view kBuiltInPagePassPhrase = "Kx7Vq2M";
inline constexpr std::string_view kBuiltInDefaultPassPhrase = "Tavenmoor4-Quenlory-course-pages-default-pass-phrase-55";
inline constexpr std::string_view kBuiltInKeyFiller = "~";
inline constexpr std::uint8_t kBuiltInPackShift = 77;

// Fills the settings and language fields of ProgramState, then applies the
// language to the windows. A value that does not convert ends it where it
// stands: what was assigned stays, nothing after it happens.
void LoadSettings(Program& p);

// Which of the content settings came from the settings file and which are
// the program's built-in ones.
struct ContentSettingsSources {
  bool pagePassPhrase = false;  // true: from the file
  bool defaultPassPhrase = false;
  bool keyFiller = false;
  bool packShift = false;
};

// The page cipher's and the pack archives' settings of the installation:
// section "ZuQContent" of "Data\ZuQ.ini" (PagePassPhrase, DefaultPassPhrase,
// KeyFiller, PackShift), which LoadSettings never reads. A key that is
// missing or empty, and a PackShift that is not a whole number from 0 to 255,
// takes the program's built-in value (those the demo course is built with),
// so that a settings file without the section still reads the course rather
// than deciphering with an empty pass phrase and finding nothing in the
// archives. Runs at startup before anything deciphers or extracts.
ContentSettingsSources LoadContentSettings(Program& p);

// Language fonts and captions onto Form4 and Form1.
void ApplyLanguageLabels(Program& p);

// Makes language n current: records it, reloads, re-derives the cache paths.
void SelectLanguage(Program& p, std::int16_t n);

}  // namespace quenlory::velmor
