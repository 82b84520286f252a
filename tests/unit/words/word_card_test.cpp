// Form1.ImportFiles: the files of a word, the card's labels for each kind
// code, the "<" rule, the definition's languages, the sound and the picture.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/words/word_card_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/shell/settings.h"

namespace quenlory::testing {
namespace {

using namespace std::string_literals;

// The text goes through Windows-1256 first because a word file holds its fields in that code page,
// so the result equals what the card makes of the file's own bytes.
std::string Shaped(const std::string& utf8) { return velmor::ShapeArabicAnsi(common::Utf8ToCp1256(utf8)); }
// Adds the blank that Label3, Label4, Label5 and Label11 carry after their text. A row filled from
// an empty field therefore reads " ", while a row left unfilled reads "".
std::string Form(const std::string& utf8) { return Shaped(utf8) + " "; }
// Row captions are written as key strings such as " lekhih", so they go straight to ShapeArabic,
// without the code page step that Shaped needs.
std::string Caption(const char* keys) { return velmor::ShapeArabic(keys); }

// Fields 0 to 11 of a word; the kind code and the two masculine/feminine
// fields vary.
std::vector<std::string> Fields(const std::string& kind, const std::string& f4 = "", const std::string& f5 = "") {
  // Positions matter, because the card picks fields by number: 2 and 3 are a noun's dual and
  // plural, 4 and 5 its masculine and feminine, 6 to 9 the past, present, imperative and verbal
  // noun, 10 the English definition and 11 the kind code.
  return {"كتاب", "اسم", "كتابان", "كتب", f4, f5, "كتب", "يكتب", "اكتب", "كتابة", "Book", kind};
}

// label7, label8 and label10 are key strings that the test shapes itself. label4, label5 and
// label11 are compared as they stand, so a case can tell an empty row from one that holds a single
// blank.
struct KindCase {
  const char* name;
  std::vector<std::string> fields;
  const char* label7;
  const char* label8;
  const char* label10;
  std::string label4, label5, label11;
  std::vector<std::string> english;  // Label14(1) to (3), beside Label7, Label8, Label10
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class KindCodeTest : public WordCardTest, public ::testing::WithParamInterface<KindCase> {};

// Each case runs on a new fixture and imports a single word, so no earlier word can have set the
// captions. That is why the unknown and the missing code expect the same captions as a plain noun,
// with the rows beside them empty.
TEST_P(KindCodeTest, SelectsTheRowsAndTheirCaptions) {
  const KindCase& c = GetParam();
  writeWord("w", c.fields);
  import("w");
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));
  EXPECT_EQ(caption(lesson().Label3), Form("اسم"));
  EXPECT_EQ(caption(lesson().Label13), "Book");
  EXPECT_EQ(caption(lesson().Label7), Caption(c.label7));
  EXPECT_EQ(caption(lesson().Label8), Caption(c.label8));
  EXPECT_EQ(caption(lesson().Label10), Caption(c.label10));
  EXPECT_EQ(caption(lesson().Label4), c.label4);
  EXPECT_EQ(caption(lesson().Label5), c.label5);
  EXPECT_EQ(caption(lesson().Label11), c.label11);
  EXPECT_EQ(caption(lesson().Label6), Caption(" rslih")) << "never changed here";
  // Label14[0] is the heading and has no entry in the vector, so row 1 is compared with english[0]
  // and row 3 with english[2].
  for (int row = 1; row <= 3; ++row)
    EXPECT_EQ(caption(lesson().Label14[row]), c.english[static_cast<std::size_t>(row - 1)]) << row;
  EXPECT_EQ(caption(lesson().Label14[0]), "Word Type");
}

// Kind 0 shows fields 2 and 3, then field 4 if it has text and field 5 otherwise: with both given,
// the masculine wins and the caption changes with it. With neither, Label11 still gets its blank.
// The verb kinds show the forms the headword is not: 1 takes fields 7, 8 and 9, 2 takes 6, 8 and
// 9, and 3 takes 6, 7 and 9. The last case has only 11 fields, so there is no field 11 to read,
// and it behaves like the unknown code "4".
INSTANTIATE_TEST_SUITE_P(Cases, KindCodeTest,
                         ::testing::Values(KindCase{"NounWithFeminine",
                                                    Fields("0", "", "كاتبة"),
                                                    " lekhih",
                                                    " [luih",
                                                    " lckeih",
                                                    Form("كتابان"),
                                                    Form("كتب"),
                                                    Form("كاتبة"),
                                                    {"Dual", "Plural", "Feminine"}},
                                           KindCase{"NounWithMasculine",
                                                    Fields("0", "قط", "كاتبة"),
                                                    " lekhih",
                                                    " [luih",
                                                    " l`;vih",
                                                    Form("كتابان"),
                                                    Form("كتب"),
                                                    Form("قط"),
                                                    {"Dual", "Plural", "Masculine"}},
                                           KindCase{"NounWithNeitherSetsRow4Anyway",
                                                    Fields("0"),
                                                    " lekhih",
                                                    " [luih",
                                                    " lckeih",
                                                    Form("كتابان"),
                                                    Form("كتب"),
                                                    " ",
                                                    {"Dual", "Plural", "Feminine"}},
                                           KindCase{"PastVerb",
                                                    Fields("1"),
                                                    " lqhvuih",
                                                    " hlvih",
                                                    " lw]vih",
                                                    Form("يكتب"),
                                                    Form("اكتب"),
                                                    Form("كتابة"),
                                                    {"Present", "Imperative", "Verbal noun"}},
                                           KindCase{"PresentVerb",
                                                    Fields("2"),
                                                    " lhqdih",
                                                    " hlvih",
                                                    " lw]vih",
                                                    Form("كتب"),
                                                    Form("اكتب"),
                                                    Form("كتابة"),
                                                    {"Past", "Imperative", "Verbal noun"}},
                                           KindCase{"ImperativeVerb",
                                                    Fields("3"),
                                                    " lhqdih",
                                                    " lqhvuih",
                                                    " lw]vih",
                                                    Form("كتب"),
                                                    Form("يكتب"),
                                                    Form("كتابة"),
                                                    {"Past", "Present", "Verbal noun"}},
                                           KindCase{"UnknownCodeShowsNoRows",
                                                    Fields("4"),
                                                    " lekhih",
                                                    " [luih",
                                                    " lckeih",
                                                    "",
                                                    "",
                                                    "",
                                                    {"Dual", "Plural", "Feminine"}},
                                           KindCase{"MissingCodeShowsNoRows",
                                                    {"كتاب", "اسم", "كتابان", "كتب", "", "", "", "", "", "", "Book"},
                                                    " lekhih",
                                                    " [luih",
                                                    " lckeih",
                                                    "",
                                                    "",
                                                    "",
                                                    {"Dual", "Plural", "Feminine"}}),
                         [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

// The code is compared without trimming, so " 0" is not "0" and selects nothing. The verb has to
// be imported first: its captions differ from a noun's, which shows that the second import left
// them alone.
TEST_F(WordCardTest, AKindCodeWithBlanksKeepsThePreviousWordsCaptions) {
  writeWord("verb", Fields("1"));
  writeWord("noun", Fields(" 0", "", "كاتبة"));
  import("verb");
  import("noun");
  EXPECT_EQ(caption(lesson().Label7), Caption(" lqhvuih"));
  EXPECT_EQ(caption(lesson().Label8), Caption(" hlvih"));
  EXPECT_EQ(caption(lesson().Label10), Caption(" lw]vih"));
  EXPECT_EQ(caption(lesson().Label14[1]), "Present") << "the English captions stay with the Arabic ones";
  EXPECT_EQ(caption(lesson().Label14[3]), "Verbal noun");
  // The rows are emptied even though the captions are not. Label4 shows neither the verb's present
  // form nor the noun's dual.
  EXPECT_EQ(caption(lesson().Label4), "");
  EXPECT_EQ(caption(lesson().Label11), "");
  // The headword does not depend on the kind code, so it is filled even when no row is.
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));
}

// The picture is shown from the cache, but the sound is opened from the media folder. The player
// gets two opens: "" closes whatever was playing, then the word's own file starts.
TEST_F(WordCardTest, AWordFillsItsCardShowsItsPictureAndPlaysItsSound) {
  writeWord("kitab", Fields("0"));
  import("kitab");
  EXPECT_EQ(lesson().Image1.picture.get(), cachedPicture("kitab"));
  EXPECT_EQ(soundsOpened(), (std::vector<std::string>{"", mediaSound("kitab")}));
  EXPECT_EQ(readProgramFile("Exp/kitab"), WordFile(Fields("0"))) << "the word file is fetched into the cache";
  // The state keeps bare file names, without a folder, and the word file has no extension.
  EXPECT_EQ(program.state.WordPictureFile, "kitab.jpg");
  EXPECT_EQ(program.state.WordSoundFile, "kitab.wav");
  EXPECT_EQ(program.state.WordExpFile, "kitab");
  EXPECT_TRUE(messages().empty());
}

// The "<" stands in field 1, the word's type. The other fields are filled and the kind code is a
// valid "0", so only the sign can be the reason why the labels stay empty.
TEST_F(WordCardTest, ATypeWithALessThanSignShowsOnlyThePictureAndTheSound) {
  writeWord("salam", {"سلام", "<تحية>", "a", "b", "", "", "", "", "", "", "Hello", "0"});
  import("salam");
  for (const ui::Label* l :
       {&lesson().Label2, &lesson().Label3, &lesson().Label4, &lesson().Label5, &lesson().Label11, &lesson().Label13})
    EXPECT_EQ(caption(*l), "") << l->displayName();
  EXPECT_EQ(lesson().Image1.picture.get(), cachedPicture("salam"));
  EXPECT_EQ(soundsOpened().back(), mediaSound("salam"));
}

// The first import leaves a picture and a sound behind, so the second one has something to clear.
// For the word without media files the last open is "", which means the old sound was closed and
// no new one followed.
TEST_F(WordCardTest, AMissingPictureLeavesTheFrameEmptyAndAMissingSoundPlaysNothing) {
  writeWord("a", Fields("0"));
  import("a");
  writeMedia("Exp/bare", WordFile(Fields("0")));
  import("bare");
  EXPECT_EQ(lesson().Image1.picture.get(), "");
  EXPECT_EQ(soundsOpened().back(), "");
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));
}

TEST_F(WordCardTest, AMissingOrBrokenWordFileLeavesTheCardEmpty) {
  writeWord("full", Fields("0"));
  writeWord("broken", {});
  // Replaces the file that writeWord has just made but keeps its picture and sound. The header
  // "[zuq]" differs from "[ZuQ]" only in letter case, and that is enough for the file not to be
  // read as a word.
  writeMedia("Exp/broken", "[zuq]\r\nكتاب;اسم\r\n");
  // The full word is loaded again before each name, since otherwise the second name would start
  // from a card that is already empty.
  for (const char* name : {"missing", "broken"}) {
    SCOPED_TRACE(name);
    import("full");
    import(name);
    EXPECT_EQ(caption(lesson().Label2), "");
    EXPECT_EQ(caption(lesson().Label4), "");
    EXPECT_EQ(caption(lesson().Label13), "");
    EXPECT_EQ(caption(lesson().Label7), Caption(" lekhih")) << "the captions stay";
  }
}

// definition is the text expected in Label13. The flags choose the language and which of the two
// files that can supply it exist.
struct DefinitionCase {
  const char* name;
  bool turkish;
  bool translationFile;
  bool wordFile;
  std::string definition;
};
void PrintTo(const DefinitionCase& c, std::ostream* os) { *os << c.name; }

class DefinitionTest : public WordCardTest, public ::testing::WithParamInterface<DefinitionCase> {};

TEST_P(DefinitionTest, TheTranslationFileWinsInAnyLanguageButEnglish) {
  const DefinitionCase& c = GetParam();
  // The language is set before the import because it decides which folder the translation is read
  // from.
  if (c.turkish) switchToTurkish();
  if (c.wordFile) writeWord("ev", Fields("0"));
  if (c.translationFile) {
    // The definition is the second line of a translation file. The file under Eng is a decoy:
    // English takes field 10 of the word file, so "Not this" must not appear in any case.
    writeMedia("Tur/ev", "ev\r\nKitap\r\n");
    writeMedia("Eng/ev", "ev\r\nNot this\r\n");
  }
  import("ev");
  EXPECT_EQ(caption(lesson().Label13), c.definition);
}

// The first two cases have the same files and differ only in language, which moves the result from
// "Book" to "Kitap". The last one has no word file at all, yet its definition is still shown, so
// the translation does not depend on the word having been read.
INSTANTIATE_TEST_SUITE_P(Cases, DefinitionTest,
                         ::testing::Values(DefinitionCase{"EnglishReadsField10", false, true, true, "Book"},
                                           DefinitionCase{"TurkishReadsItsFile", true, true, true, "Kitap"},
                                           DefinitionCase{"TurkishWithoutFileReadsField10", true, false, true, "Book"},
                                           DefinitionCase{"TurkishFileStaysWithoutWordFile", true, true, false,
                                                          "Kitap"}),
                         [](const ::testing::TestParamInfo<DefinitionCase>& p) { return std::string(p.param.name); });

// With no second line there is no translation to show, so the card falls back to field 10 as if
// the file were missing, and does not show an empty definition.
TEST_F(WordCardTest, ATranslationFileOfOneLineLeavesField10) {
  switchToTurkish();
  writeWord("ev", Fields("0"));
  writeMedia("Tur/ev", "ev\r\n");
  import("ev");
  EXPECT_EQ(caption(lesson().Label13), "Book");
}

// The single "" shows that the previous sound is closed even when the new one is not wanted.
TEST_F(WordCardTest, NoSoundLoadsTheCardAndStartsNoSound) {
  writeWord("kitab", Fields("0"));
  import("kitab", true, false);
  EXPECT_EQ(soundsOpened(), std::vector<std::string>{""});
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));
}

// The second word is a verb, so Label4 must change to its present form, field 7, while the picture
// of the first word stays.
TEST_F(WordCardTest, NoRemovePictureKeepsThePictureButRefillsTheLabels) {
  writeWord("head", Fields("0"));
  writeWord("tail", Fields("1"));
  import("head");
  import("tail", false, true);
  EXPECT_EQ(lesson().Image1.picture.get(), cachedPicture("head"));
  EXPECT_EQ(caption(lesson().Label4), Form("يكتب"));
  EXPECT_TRUE(drive.exists("Quenlory/Images/tail.jpg")) << "the picture is still fetched";
}

// The third argument makes the difference here: without it, a name that has no word file empties
// the card.
TEST_F(WordCardTest, NoRemovePictureWithoutWordFileKeepsTheCardOnShow) {
  writeWord("head", Fields("0"));
  import("head");
  import("nothing", false, true);
  EXPECT_EQ(lesson().Image1.picture.get(), cachedPicture("head"));
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));
}

// Where the media folder holds no sound, the cached copy plays: sounds only
// in pack archives, or media on a web address.
TEST_F(WordCardTest, WithoutASoundInTheMediaFolderTheCachedCopyPlays) {
  writeWord("kitab", Fields("0"));
  // Removed after writeWord, which has just created it. The picture and the word file stay in the
  // media folder, so only the sound has to come from the cache.
  std::filesystem::remove(drive / "CD/Sounds/kitab.wav");
  writeProgramFile("Sounds/kitab.wav", "cached wave");
  import("kitab");
  EXPECT_EQ(soundsOpened().back(), "C:\\Quenlory\\Sounds\\kitab.wav");
}

TEST_F(WordCardTest, AnEmptyNameFetchesNothingAndClearsTheCard) {
  writeWord("kitab", Fields("0"));
  import("kitab");
  // Drops what the first import logged, so the check on lblStatus below speaks only of the import
  // with the empty name.
  fakes.toolkit.clearLog();
  import("");
  EXPECT_EQ(lesson().Image1.picture.get(), "");
  EXPECT_EQ(caption(lesson().Label2), "");
  EXPECT_EQ(soundsOpened().back(), "");
  EXPECT_FALSE(fakes.toolkit.wasWritten("Form1", "lblStatus", ui::Prop::Caption)) << "no fetch ran";
}

// Names from a page are outside data: none of them reads or writes outside
// the folders it is put in, and none shows a message.
TEST_F(WordCardTest, NamesThatWouldLeaveTheirFolderNameNoFile) {
  // Readable word files wait where these names could lead: in both Exp folders and directly in the
  // program folder. From C:\Quenlory\Exp, "..\secret" would reach C:\Quenlory\secret, so a name
  // that was followed would fill Label2.
  writeMedia("Exp/secret", WordFile(Fields("0")));
  writeProgramFile("Exp/secret", WordFile(Fields("0")));
  writeProgramFile("secret", WordFile(Fields("0")));
  // The last name leads back into Exp itself and is still refused, so it is the form of the name
  // that counts and not only where it ends. Both kinds of slash are covered.
  for (const char* name : {".", "..", "..\\secret", "../secret", "x\\..\\..\\secret", "..\\Exp\\secret"}) {
    SCOPED_TRACE(name);
    import(name);
    EXPECT_EQ(caption(lesson().Label2), "");
    EXPECT_EQ(lesson().Image1.picture.get(), "");
  }
  EXPECT_TRUE(messages().empty());
}

// The folders stand in the media folder and in the cache under the word's own name, so the path
// exists in both places but cannot be read as a file.
TEST_F(WordCardTest, AWordFileThatIsAFolderOrHugeOrOddShowsWhatItCan) {
  drive.makeFolder("CD/Exp/folder");
  drive.makeFolder("Quenlory/Exp/folder");
  import("folder");
  EXPECT_EQ(caption(lesson().Label2), "");

  // Several megabytes: the first lines still read.
  writeMedia("Exp/huge", WordFile(Fields("0")) + std::string(5u << 20, 'x'));
  import("huge");
  // The 5 MiB of filler come after the header and the field line, so both lines are complete near
  // the start of the file.
  EXPECT_EQ(caption(lesson().Label2), Shaped("كتاب"));

  // CR-only line ends, a NUL byte and bytes the code page does not map.
  writeMedia("Exp/odd", "[ZuQ]\ra\0b;\x81\x8d\x90;x;y;;;;;;;def\xff;1\r"s);
  import("odd");
  // The length is given because a string built from a plain literal would end at the NUL and hold
  // only "a".
  EXPECT_EQ(caption(lesson().Label2), velmor::ShapeArabicAnsi(std::string("a\0b", 3)));
  EXPECT_EQ(caption(lesson().Label3), velmor::ShapeArabicAnsi("\x81\x8d\x90") + " ");
  // Field 10 reaches Label13 as raw bytes, neither shaped nor followed by a blank, so even \xff is
  // kept.
  EXPECT_EQ(caption(lesson().Label13), "def\xff");
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace quenlory::testing
