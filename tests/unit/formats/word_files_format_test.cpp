// The files behind a word card: word and sentence files ("[ZuQ]"), the
// whole-line word file ("[Zuq]") and translation files. Each writer's file
// reads back as its record, each of the demo CD's built files writes back
// as its own bytes, hand-written files read as the card reads them, and
// what the card would refuse or cut is what the writers refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "velmor/formats/line_file.h"
#include "velmor/formats/translation_file.h"
#include "velmor/formats/whole_line_file.h"
#include "velmor/formats/word_file.h"

namespace quenlory::formats {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// These tests push records and raw bytes through the word, sentence, whole-line and translation
// readers and writers in both directions. One helper goes from record to bytes and back to an
// equal record, the other from bytes to record and back to equal bytes. The demo CD's own files
// run through the second helper, while small tables pin how hand-written text is split, refused or
// cut at the read bound. Nothing is shared between tests but the lambdas that give each reader and
// writer a one-argument form. For a text of "ab" this helper yields "ab0", "ab1" and so on, so
// swapped fields would show; an empty text leaves each field empty.
std::vector<std::string> Fields(std::size_t count, const std::string& text) {
  std::vector<std::string> fields(count);
  for (std::size_t i = 0; i < count; ++i) fields[i] = text.empty() ? "" : text + std::to_string(i);
  return fields;
}

// Written by `write`, then read by `read`: the same record.
template <class Record, class Write, class Read>
void ExpectReadBack(const Record& record, Write write, Read read) {
  // An ASSERT in here leaves only this helper, so the calling test goes on to its next record. The
  // fault is described only when the check fails, because the streamed message is not evaluated
  // otherwise.
  const Parsed<std::string> bytes = write(record);
  ASSERT_TRUE(bytes) << Describe(bytes.fault());
  const Parsed<Record> again = read(*bytes);
  // The written bytes are the failure message, since they show which side went wrong.
  ASSERT_TRUE(again) << *bytes;
  EXPECT_EQ(*again, record) << *bytes;
}

// Read by `read`, then written by `write`: the same bytes. The record read.
template <class Record, class Read, class Write>
std::optional<Record> ExpectWrittenBack(const std::string& bytes, Read read, Write write) {
  // The ASSERT macros need a function that returns void, so this one uses EXPECT and returns by
  // hand before a refused record could be dereferenced.
  const Parsed<Record> record = read(bytes);
  EXPECT_TRUE(record) << Describe(record.fault());
  if (!record) return std::nullopt;
  const Parsed<std::string> written = write(*record);
  EXPECT_TRUE(written) << Describe(written.fault());
  if (written) {
    EXPECT_EQ(*written, bytes);
  }
  // The record is returned even when the bytes differ, so the caller can still look at its fields.
  return *record;
}

// ReadWordFile and WriteWordFile can also be given a file name for their faults. The lambdas fix
// the one-argument call that the helper templates make.
const auto kReadWord = [](std::string_view b) { return ReadWordFile(b); };
const auto kWriteWord = [](const WordFile& w) { return WriteWordFile(w); };
const auto kReadSentence = [](std::string_view b) { return ReadSentenceFile(b); };
const auto kWriteSentence = [](const SentenceFile& s) { return WriteSentenceFile(s); };
const auto kReadTranslation = [](std::string_view b) { return ReadTranslationFile(b); };
const auto kWriteTranslation = [](const TranslationFile& t) { return WriteTranslationFile(t); };

TEST(WordFilesRoundTrip, WrittenRecordsReadBackTheSame) {
  const std::vector<WordFile> words = {
      {Fields(kWordFieldCount, "\xC8\xED\xCA")},            // every field, Windows-1256 Arabic
      {Fields(kWordFieldCount, "")},                        // every field empty
      {{"\xC8\xED\xCA"}},                                   // the headword alone
      {{""}},                                               // one empty field
      {{"a b", " lead", "trail ", "<", "\t", "\x81\xFF"}},  // what the card takes as it is
  };
  // The lone empty field has to come back as one field and not as none.
  for (const WordFile& word : words) ExpectReadBack(word, kWriteWord, kReadWord);
  // The last sentence holds Arabic alone. It must come back with an empty translation, although a
  // line without any ';' is read as being the translation itself.
  for (const SentenceFile& sentence :
       {SentenceFile{"\xE3\xD1\xCD\xC8\xC7", "marhaban", "Hello"}, SentenceFile{"", "", "Only the translation"},
        SentenceFile{"\xE3\xD1\xCD\xC8\xC7", "", ""}})
    ExpectReadBack(sentence, kWriteSentence, kReadSentence);
  // The ';' is plain text here, because this format keeps its second line unsplit.
  for (const WholeLineWord& word : {WholeLineWord{"\xC8\xED\xCA; \xC8\xED\xCA"}, WholeLineWord{""}})
    ExpectReadBack(
        word, [](const WholeLineWord& w) { return WriteWholeLineWord(w); },
        [](std::string_view b) { return ReadWholeLineWord(b); });
  // A ';' is allowed in a definition too, and an empty definition still needs its second line, or
  // the reader would refuse the file.
  for (const TranslationFile& translation :
       {TranslationFile{"bab", "Kap\xFD"}, TranslationFile{"", "Ev; yuva"}, TranslationFile{"x", ""}})
    ExpectReadBack(translation, kWriteTranslation, kReadTranslation);
}

std::string Contents(const fs::path& file) {
  // Binary mode keeps CR LF as two bytes on Windows as well; in text mode the comparison with the
  // written bytes would not be exact.
  std::ifstream in(file, std::ios::binary);
  // The extra braces still pick the iterator constructor, as an iterator does not convert to a
  // char. A file that can't be opened gives an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  // The iterator stays in this one folder, gives its entries in no particular order and throws if
  // the folder can't be opened.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

TEST(WordFilesRoundTrip, TheDemoCdsBuiltFilesWriteBackAsTheirOwnBytes) {
  const fs::path cd = DEMO_CD;
  const std::vector<fs::path> exp = FilesIn(cd / "Exp");
  // Without this check an empty folder would let the loop pass without having tested anything.
  ASSERT_FALSE(exp.empty()) << "no word files in " << cd;
  std::size_t sentences = 0;
  for (const fs::path& file : exp) {
    SCOPED_TRACE(file.string());
    const std::string bytes = Contents(file);
    // Record appears only in the return type, so it can't be deduced and is named in the call.
    const std::optional<WordFile> word = ExpectWrittenBack<WordFile>(bytes, kReadWord, kWriteWord);
    // Word and sentence files share a header, so the word reader takes both. A file with exactly
    // kWordFieldCount fields counts as a word; one with another number of fields must also survive
    // the sentence reader and writer.
    if (!word || word->fields.size() == kWordFieldCount) continue;
    ++sentences;
    ExpectWrittenBack<SentenceFile>(bytes, kReadSentence, kWriteSentence);
  }
  EXPECT_GT(sentences, 0u) << "the demo has sentence files";

  // The editions' translation folders are named as their language files.
  std::size_t translations = 0;
  for (const fs::path& language : FilesIn(cd / "Data")) {
    // A language without translation files is skipped before its folder is listed.
    if (language.extension() != ".inf" || !HasTranslationFiles(language.stem().string())) continue;
    for (const fs::path& file : FilesIn(cd / language.stem())) {
      SCOPED_TRACE(file.string());
      ExpectWrittenBack<TranslationFile>(Contents(file), kReadTranslation, kWriteTranslation);
      ++translations;
    }
  }
  // The count proves that the nested loops reached at least one file.
  EXPECT_GT(translations, 0u) << "the demo has an edition with translation files";
}

// Files as a course may hold them, read as the card and the page links
// read them.
TEST(WordFilesReading, HandWrittenFiles) {
  // The header must match to the byte, but CR LF, a bare CR and a bare LF each end a line. A
  // header alone is refused, while a header followed by an empty line is a word with one empty
  // field.
  const struct {
    const char* what;
    // A std::string can hold the NUL of one row. Its literal has the s suffix, which keeps the
    // full length; a plain literal would end at the NUL.
    std::string bytes;
    std::optional<std::vector<std::string>> fields;  // nullopt: refused
  } cases[] = {
      {"CR LF", "[ZuQ]\r\nkitab;ism\r\nthird line\r\n", {{"kitab", "ism"}}},
      {"bare CR", "[ZuQ]\rkitab;ism\r", {{"kitab", "ism"}}},
      {"bare LF, no last line end", "[ZuQ]\nkitab;ism", {{"kitab", "ism"}}},
      {"an empty second line", "[ZuQ]\r\n\r\n", {{""}}},
      {"every ';' splits", "[ZuQ]\r\na;;b;\r\n", {{"a", "", "b", ""}}},
      {"more fields than the card reads",
       "[ZuQ]\r\nx;y;;;;;;;;;A book; my book;0\r\n",
       {{"x", "y", "", "", "", "", "", "", "", "", "A book", " my book", "0"}}},
      {"NUL bytes are text", "[ZuQ]\r\na\0b;c\r\n"s, {{"a\0b"s, "c"}}},
      {"the whole-line file's header", "[Zuq]\r\nkitab\r\n", std::nullopt},
      {"a header with a blank", "[ZuQ] \r\nkitab\r\n", std::nullopt},
      {"a header alone", "[ZuQ]\r\n", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed<WordFile> read = ReadWordFile(c.bytes, "Exp/kitab");
    // This must stop the test on a mismatch, because the lines below dereference whichever side is
    // expected to be present.
    ASSERT_EQ(read.ok(), c.fields.has_value());
    if (!read) {
      // The fault carries the name that was passed in, not one taken from the bytes.
      EXPECT_EQ(read.fault().file, "Exp/kitab");
      continue;
    }
    EXPECT_EQ(read->fields, *c.fields);
  }
}

TEST(WordFilesReading, EachHeaderIsReadOnlyByItsOwnReader) {
  // The ';' inside makes the difference visible: the whole-line reader returns this text as it is,
  // the word reader makes two fields of it.
  const std::string arabic = "\xE3\xD1\xCD\xC8\xC7;\xC7";
  const Parsed<WholeLineWord> whole = ReadWholeLineWord("[Zuq]\r\n" + arabic + "\r\n");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->arabic, arabic) << "the second line whole, not split";
  // The two headers differ only in the case of their last letter, so a comparison that ignores
  // case would mix the formats up.
  EXPECT_FALSE(ReadWholeLineWord("[ZuQ]\r\n" + arabic + "\r\n"));
  EXPECT_FALSE(ReadWholeLineWord("[Zuq] \r\n" + arabic + "\r\n"));
  EXPECT_FALSE(ReadWholeLineWord("[Zuq]\r\n"));
  EXPECT_FALSE(ReadWordFile("[Zuq]\r\n" + arabic + "\r\n"));
  const Parsed<WordFile> word = ReadWordFile("[ZuQ]\r\n" + arabic + "\r\n");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->fields.size(), 2u);
}

TEST(WordFilesReading, TheSentencesTranslation) {
  // A filled fifth field is the translation, even with a sixth after it. With four fields the
  // filled second one is taken, a line without ';' is taken whole, and a line of empty fields has
  // none.
  const struct {
    std::string line;
    std::optional<std::string> shown;
  } cases[] = {
      {"a;b;c;d;Translation;f", "Translation"},
      {"arabic;hello;;;Hello", "Hello"},
      {"Whole line", "Whole line"},
      {"arabic;Translation;;", "Translation"},
      {";;;", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SentenceTranslation(c.line), c.shown) << c.line;
    const Parsed<SentenceFile> read = ReadSentenceFile("[ZuQ]\r\n" + c.line + "\r\n");
    ASSERT_TRUE(read);
    // The record has no way to say "none", so a missing translation is read as an empty string.
    EXPECT_EQ(read->translation, c.shown.value_or("")) << c.line;
  }
}

TEST(WordFilesReading, TranslationFilesNeedASecondLine) {
  // The first line is not checked as a header and lines after the second are ignored.
  const Parsed<TranslationFile> read = ReadTranslationFile("anything\r\nKedi\r\nmore\r\n");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->definition, "Kedi");
  EXPECT_TRUE(ReadTranslationFile("\r\n\r\n"));
  // The first of these ends its line but has nothing after it, which is not the same as an empty
  // second line.
  for (const std::string bytes : {"qitta\r\n", "qitta", ""}) EXPECT_FALSE(ReadTranslationFile(bytes)) << bytes;
  EXPECT_FALSE(HasTranslationFiles("Eng"));
  EXPECT_TRUE(HasTranslationFiles("eng")) << "the card compares the edition exactly";
  EXPECT_TRUE(HasTranslationFiles("Tur"));
}

// What the card would refuse or cut, the writers refuse, naming the field.
TEST(WordFilesBounds, TheWritersRefuseWhatTheCardWouldReadOtherwise) {
  std::vector<std::string> fields(kWordFieldCount);
  auto with = [&](std::size_t i, std::string text) {
    // Each case changes its own copy, so the shared empty fields stay empty for the next one.
    std::vector<std::string> f = fields;
    f[i] = std::move(text);
    return WordFile{f};
  };
  // One field long enough that the file is exactly what the card reads.
  const std::size_t room = kMaxWordFileBytes - std::string("[ZuQ]\r\n\r\n").size() - (kWordFieldCount - 1);
  // The two long cases lie on either side of the bound. Header and two line ends take 9 bytes and
  // the separators kWordFieldCount - 1, so a definition of `room` bytes fills the file exactly.
  const struct {
    const char* what;
    WordFile word;
    const char* field;  // nullptr: written
  } cases[] = {
      {"a ';' in the definition", with(kDefinitionField, "A book; my book"), "definition"},
      {"a ';' in the headword", with(0, "a;b"), "headword"},
      {"a line break in the kind", with(kKindField, "0\r\n"), "kind"},
      {"a bare LF in the plural", with(3, "a\nb"), "plural"},
      {"a thirteenth field", {Fields(13, "")}, "fields"},
      {"no field", {{}}, ""},
      {"as long as the card reads", with(kDefinitionField, std::string(room, 'x')), nullptr},
      {"a byte longer", with(kDefinitionField, std::string(room + 1, 'x')), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed<std::string> written = WriteWordFile(c.word, "Exp/kitab");
    // A null field means the file is written. An empty name means a refusal that belongs to no
    // single field, as for a word without fields or a file that is too long.
    if (!c.field) {
      ASSERT_TRUE(written) << Describe(written.fault());
      // The size equals the bound, which shows that the bound itself is still allowed.
      EXPECT_EQ(written->size(), kMaxWordFileBytes);
      const Parsed<WordFile> read = ReadWordFile(*written);
      ASSERT_TRUE(read);
      EXPECT_EQ(*read, c.word) << "the card reads it whole";
      continue;
    }
    ASSERT_FALSE(written);
    EXPECT_EQ(written.fault().file, "Exp/kitab");
    EXPECT_EQ(written.fault().field, c.field);
  }
  // The card itself reads a longer file cut: its definition short and its
  // kind code gone.
  const std::string longer = "[ZuQ]\r\n" + std::string(kDefinitionField, ';') + std::string(room + 10, 'x') + ";0\r\n";
  // The writer refuses this length, whereas the reader below takes the same text and returns it
  // shortened without a fault.
  EXPECT_FALSE(WriteWordFile(with(kDefinitionField, std::string(room + 10, 'x'))));
  const Parsed<WordFile> cut = ReadWordFile(longer);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->fields.size(), kDefinitionField + 1);
  // Before the cut stand 7 header bytes and kDefinitionField separators. `room` had also set aside
  // the separator before the kind and the 2 bytes of the last line end, so 3 more characters fit.
  EXPECT_EQ(cut->fields[kDefinitionField].size(), room + 3);
  // This is how a caller learns of the loss that the reader does not report; the 2 is the last
  // line that matters to it.
  const std::optional<FormatFault> fault = CutByReadBound(longer, 2, "Exp/kitab");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->line, 2u);
  // Text that ends exactly at the bound is not cut, even without a final line end.
  EXPECT_FALSE(CutByReadBound(longer.substr(0, kMaxWordFileBytes), 2, "Exp/kitab"));
  EXPECT_FALSE(CutByReadBound("[ZuQ]\r\nx\r\n" + std::string(kMaxWordFileBytes, 'y'), 2, "Exp/kitab"))
      << "what follows line 2 is not read";

  // The three values are the Arabic, the transliteration and the translation, in that order.
  EXPECT_EQ(WriteSentenceFile({"a;b", "", "Hi"}).fault().field, "arabic");
  EXPECT_EQ(WriteSentenceFile({"", "", "Hi; there"}).fault().why, "a ';' would split the sentence file's fields");
  EXPECT_EQ(WriteSentenceFile({"", "a\rb", "Hi"}).fault().field, "transliteration");
  // A line break would push the rest onto a third line, which the reader ignores.
  EXPECT_EQ(WriteTranslationFile({"x", "Kedi\r\nKöpek"}).fault().field, "definition");
  // The definition alone is as long as the bound, so the first line and the line ends make the
  // file too long.
  EXPECT_FALSE(WriteTranslationFile({"x", std::string(kMaxWordFileBytes, 'y')}));
  EXPECT_EQ(WriteWholeLineWord({"a\nb"}).fault().field, "arabic");
  EXPECT_FALSE(WriteWholeLineWord({std::string(kMaxWordFileBytes, 'y')}));
}

}  // namespace
}  // namespace quenlory::formats
