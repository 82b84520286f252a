// "Data\ZuQ.ini" and "Data\<lang>.inf" into ProgramState and the windows.
#pragma once

#include <cstdint>
#include <string_view>

namespace quenlory::velmor {

struct Program;

// The demo course's content settings, for a file without them; no secret:
// the cipher hides pages from a casual look only and ships in every course.
inline constexpr std::string_view kBuiltInPagePassPhrase = "Kx7Vq2M";
inline constexpr std::string_view kBuiltInDefaultPassPhrase = "Tavenmoor4-Quenlory-course-pages-default-pass-phrase-55";
inline constexpr std::string_view kBuiltInKeyFiller = "~";
inline constexpr std::uint8_t kBuiltInPackShift = 77;

// Fills the settings and language fields, then applies the language; a value
// that does not convert ends it there, keeping what was assigned.
void LoadSettings(Program& p);

// Which content settings came from the file and which are built in.
struct ContentSettingsSources {
  bool pagePassPhrase = false;  // true: from the file
  bool defaultPassPhrase = false;
  bool keyFiller = false;
  bool packShift = false;
};

// The cipher and pack settings of "[ZuQContent]" (not read by LoadSettings),
// at startup before anything deciphers. A missing or empty key, or a
// PackShift outside 0 to 255, takes the built-in value, so a file without the
// section still reads the course instead of deciphering with an empty phrase.
ContentSettingsSources LoadContentSettings(Program& p);

// Language fonts and captions onto Form4 and Form1.
void ApplyLanguageLabels(Program& p);

// Makes language n current: records it, reloads, re-derives the cache paths.
void SelectLanguage(Program& p, std::int16_t n);

}  // namespace quenlory::velmor
