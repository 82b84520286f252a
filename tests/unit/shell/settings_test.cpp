// LoadSettings, ApplyLanguageLabels and SelectLanguage against settings and
// language files on a temporary drive C.
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/velmor_fixture.h"
#include "velmor/content/temp_cache.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

using velmor::ProgramState;

// A settings file of the demo course's shape; `extra` lines replace keys of
// the same name (the reader takes the first one, so they go in front).
std::string Settings(const std::string& extra = "") {
  // An extra line must bring its own \r\n, or it would run into AlwaysUpdate.
  // Settings("Level=2.5\r\n") holds Level twice, 2.5 and then 2, and 2.5 is read.
  return "[ZuQSetting]\r\n" + extra +
         "AlwaysUpdate=false\r\nNodownload=true\r\nSetResolution=false\r\nLevel=2\r\nShowLink=true\r\n"
         "RealMode=true\r\nURLPath=D:\\\r\nLang=1\r\nLang1=Eng\r\nLangName1=English\r\nLang8=Tur\r\n";
}

std::string Language(const std::string& extra = "") {
  // The section here is ZuQSettings, while the settings file uses ZuQSetting. The extra lines land
  // in this first section, so they can replace font keys but not the texts of MainString.
  return "[ZuQSettings]\r\n" + extra +
         "Font=Arial\r\nFontSize=18\r\nFontSmallSize=12\r\n[MainString]\r\nProgName=Tavenmoor\r\n"
         "Lang=English Edition\r\nMeaning=Meaning\r\nLesson1=Greetings\r\nLesson40=The last one\r\n";
}

struct LoadCase {
  std::string name;
  std::optional<std::string> settings;  // Data\ZuQ.ini; nullopt: no file
  std::string language;                 // Data\Eng.inf ("" writes none)
  // Checks the state after the load; each row looks at the values that its own change affects.
  std::function<void(const ProgramState&)> expect;
  // True where the load got as far as writing the language's texts to the labels, which is its
  // last part.
  bool labelsApplied;
  std::optional<bool> linkVisible;  // Form1.Label9; nullopt: Form1 never touched
};

// GoogleTest finds this function by the argument's type and prints the row's name; without it the
// report would show the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadSettingsTest : public VelmorTest, public ::testing::WithParamInterface<LoadCase> {};

// The load takes the values in a fixed order and ends at the first one it cannot convert. Values
// before that point are already stored, and those behind it keep what they held. The rows place
// the stop at different points and check both sides of it.
TEST_P(LoadSettingsTest, FillsStateAndStopsWhereAValueDoesNotConvert) {
  const LoadCase& c = GetParam();
  if (c.settings) writeProgramFile("Data/ZuQ.ini", *c.settings);
  if (!c.language.empty()) writeProgramFile("Data/Eng.inf", c.language);

  velmor::LoadSettings(program);

  c.expect(program.state);
  // The log of writes is asked instead of the label, because reaching for the label through
  // program.Form4 would itself create the window.
  EXPECT_EQ(fakes.toolkit.wasWritten("Form4", "Label8", ui::Prop::Caption), c.labelsApplied);
  // Has to come before any use of program.Form1->, which would load the window and make the check
  // meaningless.
  ASSERT_EQ(program.Form1.loaded(), c.linkVisible.has_value());
  if (c.linkVisible) {
    EXPECT_EQ(program.Form1->Label9.visible.get(), *c.linkVisible);
    EXPECT_FALSE(program.Form1->window.visible()) << "touching a window creates it hidden";
    EXPECT_TRUE(program.state.PageWindowLoaded);
  }
}

const std::vector<LoadCase> kLoadCases = {
    {"NoSettingsFile", std::nullopt, Language(),
     [](const ProgramState& s) {
       // With no file the values take defaults that all convert, so the load gets past ShowLink:
       // Form1 is created and its link hidden, which is why the row ends in false and not in
       // nullopt.
       EXPECT_EQ(s.MediaRoot, "c:\\Dovra");
       EXPECT_EQ(s.MediaSeparator, "\\");
       EXPECT_FALSE(s.MediaIsUrl);
       EXPECT_TRUE(s.RealMode);
       EXPECT_TRUE(s.Nodownload);
       EXPECT_TRUE(s.SetResolution);
       EXPECT_FALSE(s.AlwaysUpdate);
       EXPECT_EQ(s.Level, 1);
       // Eng.inf is on the disk in this row, but no Lang1 key names it, so it is not read and the
       // lesson titles stay empty.
       EXPECT_EQ(s.LangFile, "");
       EXPECT_EQ(s.LessonTitles[1], "");
     },
     false, false},
    {"CompleteFiles", Settings(), Language(),
     [](const ProgramState& s) {
       EXPECT_EQ(s.Level, 2);
       EXPECT_EQ(s.MediaRoot, "D:\\");
       EXPECT_EQ(s.MediaSeparator, "\\");
       EXPECT_EQ(s.LangFiles[1], "Eng");
       EXPECT_EQ(s.LangFiles[8], "Tur");
       // The number in the key is the index, Lang8 going to slot 8, so no key of this file fills
       // slot 0.
       EXPECT_EQ(s.LangFiles[0], "");
       EXPECT_EQ(s.LangIndex, 1);
       EXPECT_EQ(s.LangFile, "Eng");
       EXPECT_EQ(s.LanguageFont, "Arial");
       EXPECT_EQ(s.FontSize, 18);
       EXPECT_EQ(s.FontSmallSize, 12);
       EXPECT_EQ(s.ProgName, "Tavenmoor");
       EXPECT_EQ(s.LangCaption, "English Edition");
       EXPECT_EQ(s.LessonTitles[1], "Greetings");
       EXPECT_EQ(s.LessonTitles[40], "The last one");
       // A missing title is just empty and does not stop the load, unlike a missing FontSize.
       EXPECT_EQ(s.LessonTitles[2], "");
     },
     true, true},
    {"RealModeInCapitalsIsTrue", Settings("RealMode=TRUE\r\n"), Language(),
     [](const ProgramState& s) {
       EXPECT_TRUE(s.RealMode);
       EXPECT_EQ(s.MediaRoot, "D:\\");
     },
     true, true},
    {"RealModeOneIsFalse", Settings("RealMode=1\r\n"), Language(),
     [](const ProgramState& s) {
       EXPECT_FALSE(s.RealMode);
       EXPECT_EQ(s.MediaRoot, "C:\\Quenlory");
       EXPECT_EQ(s.MediaSeparator, "\\");
     },
     true, true},
    {"WebAddressIsAUrl", Settings("URLPath=http://127.0.0.1/course\r\n"), Language(),
     [](const ProgramState& s) {
       // The separator follows the kind of media root: a slash for a web address, a backslash for
       // a folder.
       EXPECT_EQ(s.MediaSeparator, "/");
       EXPECT_TRUE(s.MediaIsUrl);
     },
     true, true},
    {"EmptyLevelIsOne", Settings("Level=\r\n"), Language(), [](const ProgramState& s) { EXPECT_EQ(s.Level, 1); }, true,
     true},
    {"WordLevelIsOne", Settings("Level=two\r\n"), Language(), [](const ProgramState& s) { EXPECT_EQ(s.Level, 1); },
     true, true},
    {"LevelHalfRoundsToEvenDown", Settings("Level=2.5\r\n"), Language(),
     [](const ProgramState& s) { EXPECT_EQ(s.Level, 2); }, true, true},
    {"LevelHalfRoundsToEvenUp", Settings("Level=3.5\r\n"), Language(),
     [](const ProgramState& s) { EXPECT_EQ(s.Level, 4); }, true, true},
    {"SetResolutionYesStopsAfterNodownload", Settings("SetResolution=yes\r\nNodownload=false\r\nAlwaysUpdate=1\r\n"),
     Language(),
     [](const ProgramState& s) {
       // SetResolution stands first in the file, yet AlwaysUpdate and Nodownload are still stored:
       // the order of the load decides, not the order of the lines.
       EXPECT_TRUE(s.AlwaysUpdate);
       EXPECT_FALSE(s.Nodownload);
       EXPECT_FALSE(s.SetResolution);
       // This 0 is the state's initial value. The default of 1 is given only when the load reaches
       // Level and finds no number there.
       EXPECT_EQ(s.Level, 0);
       EXPECT_EQ(s.MediaRoot, "");
       EXPECT_EQ(s.LangFiles[1], "");
     },
     false, std::nullopt},
    {"ShowLinkThatIsNoBooleanStopsBeforeTheLabel", Settings("ShowLink=maybe\r\n"), Language(),
     [](const ProgramState& s) {
       // Level is read before ShowLink and the media root after it. The value fails to convert
       // before the label is touched, so Form1 is not even created.
       EXPECT_EQ(s.Level, 2);
       EXPECT_EQ(s.MediaRoot, "");
     },
     false, std::nullopt},
    {"LangElevenStopsAtTheLanguage", Settings("Lang=11\r\n"), Language(),
     [](const ProgramState& s) {
       EXPECT_EQ(s.LangFiles[1], "Eng");
       EXPECT_EQ(s.LangFiles[8], "Tur");
       // The index is stored before the file name is looked up, so it keeps 11 although no
       // language comes of it. ShowLink was handled earlier, hence the visible link.
       EXPECT_EQ(s.LangIndex, 11);
       EXPECT_EQ(s.LangFile, "");
       EXPECT_EQ(s.ProgName, "");
     },
     false, true},
    {"LangNotANumberStops", Settings("Lang=Eng\r\n"), Language(),
     [](const ProgramState& s) {
       // A word is no number for Lang either, but here it ends the load, whereas Level=two falls
       // back to 1.
       EXPECT_EQ(s.LangIndex, 0);
       EXPECT_EQ(s.LangFile, "");
     },
     false, true},
    {"LangZeroReadsTheNamelessLanguageFile", Settings("Lang=0\r\n"), Language(),
     [](const ProgramState& s) {
       EXPECT_EQ(s.LangFile, "");
       EXPECT_EQ(s.ProgName, "");  // Data\.inf does not exist: its texts are empty...
     },
     false, true},  // ...and its missing FontSize stops the load
    {"MissingFontSizeStopsAfterTheFont", Settings(), "[ZuQSettings]\r\nFont=Arial\r\n[MainString]\r\nProgName=X\r\n",
     [](const ProgramState& s) {
       EXPECT_EQ(s.LanguageFont, "Arial");
       // The font is read first and the missing size then fails to convert, so ProgName=X further
       // on is never reached.
       EXPECT_EQ(s.FontSize, 0);
       EXPECT_EQ(s.ProgName, "");
     },
     false, true},
    {"TrailingBlanksAreNotRead", Settings("Lang1=Eng   \t \r\n"), Language("Font=  Arial  \r\n"),
     [](const ProgramState& s) {
       // The name becomes part of a file name: with its blanks kept, it would not lead to
       // Data\Eng.inf.
       EXPECT_EQ(s.LangFile, "Eng");
       EXPECT_EQ(s.LanguageFont, "Arial");
     },
     true, true},
    {"LongValuesAreCutTo255", Settings(), "[MainString]\r\nProgName=" + std::string(300, 'x') + "\r\n" + Language(),
     [](const ProgramState& s) { EXPECT_EQ(s.ProgName, std::string(255, 'x')); }, true, true},
    // A media path cut short would name another place: URLPath is read whole.
    {"ALongURLPathIsReadWhole", Settings("URLPath=Z:\\media\\" + std::string(300, 'c') + "\\cd  \r\n"), Language(),
     [](const ProgramState& s) {
       // The path has 9 + 300 + 3 = 312 characters, well over the 255 at which a value like
       // ProgName is cut; only the two blanks at its end are dropped.
       EXPECT_EQ(s.MediaRoot, "Z:\\media\\" + std::string(300, 'c') + "\\cd");
       EXPECT_EQ(s.MediaSeparator, "\\");
     },
     true, true},
    {"NamesIgnoreLetterCase",
     "[zuqsetting]\r\nALWAYSUPDATE=False\r\nnodownload=0\r\nsetresolution=-1\r\nlevel=3\r\n"
     "showlink=False\r\nrealmode=true\r\nurlpath=E:\\cd\\\r\nlang=1\r\nLANG1=Eng\r\n",
     Language(),
     [](const ProgramState& s) {
       // Numbers work as booleans for these keys: 0 is false, and -1, like any number but zero, is
       // true.
       EXPECT_FALSE(s.Nodownload);
       EXPECT_TRUE(s.SetResolution);
       EXPECT_EQ(s.Level, 3);
       EXPECT_EQ(s.MediaRoot, "E:\\cd\\");
       EXPECT_EQ(s.LangFile, "Eng");
     },
     true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadSettingsTest, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& param) { return param.param.name; });

class LanguageTest : public VelmorTest {
 protected:
  void SetUp() override {
    writeProgramFile("Data/ZuQ.ini", Settings());
    writeProgramFile("Data/Eng.inf", Language());
    // The second language needs its own font sizes, because a load without them stops before the
    // texts and the labels would keep the English ones.
    writeProgramFile("Data/Tur.inf",
                     "[ZuQSettings]\r\nFont=Tahoma\r\nFontSize=16\r\nFontSmallSize=10\r\n[MainString]\r\n"
                     "ProgName=Tavenmoor TR\r\nLang=Turkce\r\nMeaning=Anlami\r\nLesson1=Selamlasma\r\n");
  }
};

TEST_F(LanguageTest, LabelsTakeTheLanguageFontsAndTexts) {
  velmor::LoadSettings(program);
  const auto& title = program.Form4.get();
  EXPECT_EQ(title.Label8.fontName.get(), "Arial");
  EXPECT_EQ(title.Label8.fontSize.get(), 18);
  EXPECT_EQ(title.Label8.caption.get(), "Tavenmoor");
  EXPECT_EQ(title.Label9.fontName.get(), "Arial");
  // Label8 takes FontSize, Label9 the smaller FontSmallSize; on Form1, lblTitleEnglish takes the
  // large size, and Label12 and Label13 the small one.
  EXPECT_EQ(title.Label9.fontSize.get(), 12);
  EXPECT_EQ(title.Label9.caption.get(), "English Edition");
  // Filling in the texts must not show anything: the label stays hidden, as does the window.
  EXPECT_FALSE(title.Label8.visible.get());
  auto& lesson = program.Form1.get();
  EXPECT_EQ(lesson.lblTitleEnglish.fontName.get(), "Arial");
  EXPECT_EQ(lesson.lblTitleEnglish.fontSize.get(), 18);
  EXPECT_EQ(lesson.Label12.caption.get(), "Meaning");
  EXPECT_EQ(lesson.Label12.fontSize.get(), 12);
  EXPECT_EQ(lesson.Label13.fontName.get(), "Arial");
  EXPECT_EQ(lesson.Label13.fontSize.get(), 12);
  EXPECT_FALSE(program.Form4->window.visible());
}

TEST_F(LanguageTest, SelectLanguageRecordsReloadsAndFollowsWithTheCache) {
  velmor::LoadSettings(program);
  // Creates the cache folder of the first language, so that the check below can tell that the
  // change of language leaves it in place.
  velmor::PrepareTempFolder(program);

  velmor::SelectLanguage(program, 8);

  // The line ends on both sides make this match the whole Lang line and no part of a longer one.
  EXPECT_NE(readProgramFile("Data/ZuQ.ini").find("\r\nLang=8\r\n"), std::string::npos);
  EXPECT_EQ(program.state.LangIndex, 8);
  EXPECT_EQ(program.state.LangFile, "Tur");
  EXPECT_EQ(program.state.ProgName, "Tavenmoor TR");
  EXPECT_EQ(program.Form4->Label8.caption.get(), "Tavenmoor TR");
  EXPECT_EQ(program.state.CacheLangFolder, "C:\\Quenlory\\Tur");
  EXPECT_EQ(program.state.MediaLangFolder, "D:\\\\Tur");
  EXPECT_TRUE(drive.exists("Quenlory/Tur"));
  EXPECT_TRUE(drive.exists("Quenlory/Eng")) << "the previous language's cache folder stays";
  // The rest of the settings file is untouched.
  EXPECT_NE(readProgramFile("Data/ZuQ.ini").find("\r\nLang8=Tur\r\n"), std::string::npos);
}

TEST_F(LanguageTest, SelectLanguageZeroOrBelowChangesNothing) {
  velmor::LoadSettings(program);
  const std::string before = readProgramFile("Data/ZuQ.ini");
  for (const std::int16_t n : {std::int16_t{0}, std::int16_t{-1}}) {
    // Clears what the load and the previous round wrote, so a single write by this call would
    // show.
    fakes.toolkit.clearLog();
    velmor::SelectLanguage(program, n);
    EXPECT_EQ(readProgramFile("Data/ZuQ.ini"), before);
    EXPECT_EQ(program.state.LangFile, "Eng");
    EXPECT_TRUE(fakes.toolkit.writes().empty());
  }
}

TEST_F(LanguageTest, ASecondLoadKeepsWhatItDoesNotReach) {
  velmor::LoadSettings(program);
  // Level comes before Lang in the load, so the 4 is stored. "abc" then ends the load, and the
  // language values of the first load stay, as nothing is reset at the start.
  writeProgramFile("Data/ZuQ.ini", Settings("Lang=abc\r\nLevel=4\r\n"));

  velmor::LoadSettings(program);

  EXPECT_EQ(program.state.Level, 4);
  EXPECT_EQ(program.state.LangFile, "Eng");
  EXPECT_EQ(program.state.ProgName, "Tavenmoor");
}

struct ContentCase {
  std::string name;
  std::optional<std::string> settings;  // Data\ZuQ.ini; nullopt: no file
  std::string pagePassPhrase, defaultPassPhrase, keyFiller;
  int packShift;
  // One flag for each value, true where the settings file supplied it and false where the built-in
  // value was used.
  velmor::ContentSettingsSources from;
};

void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class ContentSettingsTest : public VelmorTest, public ::testing::WithParamInterface<ContentCase> {};

// A course whose settings file lacks the section, or some of its keys, still
// deciphers and extracts with the values its data is built with.
TEST_P(ContentSettingsTest, MissingKeysTakeTheBuiltInValues) {
  const ContentCase& c = GetParam();
  if (c.settings) writeProgramFile("Data/ZuQ.ini", *c.settings);
  const velmor::ContentSettingsSources from = velmor::LoadContentSettings(program);
  const ProgramState& s = program.state;
  EXPECT_EQ(s.PagePassPhrase, c.pagePassPhrase);
  EXPECT_EQ(s.DefaultPassPhrase, c.defaultPassPhrase);
  EXPECT_EQ(s.KeyFiller, c.keyFiller);
  EXPECT_EQ(s.PackShift, c.packShift);
  EXPECT_EQ(from.pagePassPhrase, c.from.pagePassPhrase);
  EXPECT_EQ(from.defaultPassPhrase, c.from.defaultPassPhrase);
  EXPECT_EQ(from.keyFiller, c.from.keyFiller);
  EXPECT_EQ(from.packShift, c.from.packShift);
}

const std::string kBuiltInPass(velmor::kBuiltInPagePassPhrase);
const std::string kBuiltInDefault(velmor::kBuiltInDefaultPassPhrase);
const std::string kBuiltInFiller(velmor::kBuiltInKeyFiller);
constexpr int kBuiltInShift = velmor::kBuiltInPackShift;
// The flags stand in the order page pass phrase, default pass phrase, key filler, pack shift; the
// braces in the rows below rely on it.
constexpr velmor::ContentSettingsSources kAllFromFile{true, true, true, true};
constexpr velmor::ContentSettingsSources kAllBuiltIn{};

// A shift of 0 is a real setting, while 256, a word or an empty value count as missing, each key
// for itself. Quotes around a pass phrase are taken off, and of a longer filler only the first
// character is used, so xyz gives x.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentSettingsTest,
    ::testing::Values(ContentCase{"the whole section",
                                  Settings() + "[ZuQContent]\r\nPagePassPhrase=Abc1234\r\nDefaultPassPhrase=Dflt\r\n"
                                               "KeyFiller=#\r\nPackShift=5\r\n",
                                  "Abc1234", "Dflt", "#", 5, kAllFromFile},
                      ContentCase{"no section", Settings(), kBuiltInPass, kBuiltInDefault, kBuiltInFiller,
                                  kBuiltInShift, kAllBuiltIn},
                      ContentCase{"no settings file", std::nullopt, kBuiltInPass, kBuiltInDefault, kBuiltInFiller,
                                  kBuiltInShift, kAllBuiltIn},
                      ContentCase{"only the shift",
                                  Settings() + "[ZuQContent]\r\nPackShift=0\r\n",
                                  kBuiltInPass,
                                  kBuiltInDefault,
                                  kBuiltInFiller,
                                  0,
                                  {false, false, false, true}},
                      ContentCase{"empty values and a shift out of range",
                                  Settings() + "[ZuQContent]\r\nPagePassPhrase=\r\nKeyFiller=\r\nPackShift=256\r\n",
                                  kBuiltInPass, kBuiltInDefault, kBuiltInFiller, kBuiltInShift, kAllBuiltIn},
                      ContentCase{"a shift that is no number", Settings() + "[ZuQContent]\r\nPackShift=abc\r\n",
                                  kBuiltInPass, kBuiltInDefault, kBuiltInFiller, kBuiltInShift, kAllBuiltIn},
                      ContentCase{"a long filler and a quoted pass phrase",
                                  Settings() + "[ZuQContent]\r\nPagePassPhrase=\"Abc 123\"\r\nKeyFiller=xyz\r\n",
                                  "Abc 123",
                                  kBuiltInDefault,
                                  "x",
                                  kBuiltInShift,
                                  {true, false, true, false}}),
    [](const ::testing::TestParamInfo<ContentCase>& c) {
      std::string name;
      // GoogleTest allows no blanks in test names, so "no section" becomes no_section; the row
      // names must still differ after this. The cast is needed because isalnum is undefined for
      // negative char values.
      for (const char ch : c.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

class HostileLanguageName : public VelmorTest, public ::testing::WithParamInterface<const char*> {};

// A language base name in the settings file that would reach outside the
// program's folders: no file is read for it, and no folder is made.
TEST_P(HostileLanguageName, NamesNoFileAndNoFolder) {
  // RealMode=false moves the cache to the temporary folder, so a folder made from the name would
  // show up there or where the name climbs to.
  writeProgramFile("Data/ZuQ.ini", Settings("RealMode=false\r\nLang1=" + std::string(GetParam()) + "\r\n"));
  // Where the name would lead, a language file that must not be read.
  const std::string planted = "[ZuQSettings]\r\nFont=Planted\r\nFontSize=9\r\nFontSmallSize=9\r\n";
  // The planted file has all the font values, so reading it would leave Planted and 9 in the state
  // and let the load go on to the labels.
  for (const char* at : {"tmp/h/ESCAPED_LANG.inf", "Quenlory/tmp/h/ESCAPED_LANG.inf", "ESCAPED_LANG.inf"})
    drive.write(at, planted);

  velmor::LoadSettings(program);
  velmor::PrepareTempFolder(program);

  const ProgramState& s = program.state;
  // The reader takes off the quotes but keeps the blanks inside them, so "\" ..\"" is stored as a
  // blank and two dots.
  std::string read = GetParam();
  if (read.front() == '"') read = read.substr(1, read.size() - 2);
  EXPECT_EQ(s.LangFiles[1], read);
  // The name is kept in LangFiles as it was read; it is refused only when it would become the
  // language in use, and the load ends there.
  EXPECT_EQ(s.LangFile, "");
  EXPECT_EQ(s.LanguageFont, "");
  EXPECT_EQ(s.FontSize, 0);
  EXPECT_FALSE(fakes.toolkit.wasWritten("Form4", "Label8", ui::Prop::Caption));
  EXPECT_FALSE(std::filesystem::exists(drive / "tmp/h/ESCAPED_LANG"));
  EXPECT_FALSE(std::filesystem::exists(drive / "~temp/tmp"));
  EXPECT_FALSE(std::filesystem::exists(drive / "Quenlory/Data/tmp"));
  // With an empty language name the folder is just the cache root and the separator, so no folder
  // of its own is added.
  EXPECT_EQ(s.CacheLangFolder, "c:\\~temp\\t~101\\");
}

INSTANTIATE_TEST_SUITE_P(Names, HostileLanguageName,
                         ::testing::Values("..\\..\\..\\..\\..\\..\\tmp\\h\\ESCAPED_LANG",
                                           "../../../../tmp/h/ESCAPED_LANG", "..\\ESCAPED_LANG", "tmp\\h\\ESCAPED_LANG",
                                           "C:\\tmp\\h\\ESCAPED_LANG", "C:ESCAPED_LANG", "Z:\\tmp\\h\\ESCAPED_LANG",
                                           "\"  ..\\..\\..\\tmp\\h\\ESCAPED_LANG\"", "..", ".", "\" ..\"",
                                           "\\\\server\\share\\ESCAPED_LANG"),
                         [](const ::testing::TestParamInfo<const char*>& name) {
                           // The names themselves hold characters that GoogleTest refuses, so the
                           // cases are numbered, Case0 to Case11.
                           return "Case" + std::to_string(name.index);
                         });

// The counterpart to the refused names: a blank in front or a dot inside does not make a name lead
// elsewhere. The quotes preserve the blank, so the file has to be "Data/ Eng.v2.inf", blank
// included.
TEST_F(VelmorTest, ALanguageNameWithBlanksOrDotsInsideIsAName) {
  writeProgramFile("Data/ZuQ.ini", Settings("Lang1=\" Eng.v2\"\r\n"));
  writeProgramFile("Data/ Eng.v2.inf", Language());
  velmor::LoadSettings(program);
  EXPECT_EQ(program.state.LangFile, " Eng.v2");
  EXPECT_EQ(program.state.LanguageFont, "Arial");
  EXPECT_TRUE(fakes.toolkit.wasWritten("Form4", "Label8", ui::Prop::Caption));
}

}  // namespace
}  // namespace quenlory::testing
