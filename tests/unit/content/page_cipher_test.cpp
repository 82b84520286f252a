// The page cipher: its key, its byte arithmetic and the files it writes.
#include <optional>
#include <random>
#include <string>

#include "tests/unit/content/content_fixture.h"
#include "velmor/content/page_cipher.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

using formats::CipherKey;
using formats::MakeCipherKey;

// Tests the page cipher from the inside out. MakeCipherKey turns a pass phrase into 51 key bytes,
// CryptBytes adds or subtracts them over a buffer in place, and PageDocumentFault judges whether
// bytes begin like an HTML page. CryptFile runs the cipher from file to file with a phrase given
// by the caller, while DecryptPage and DecodePage use the program's own page pass phrase. The file
// tests also check the destination after a failure: it keeps its old contents, whether the call
// throws or returns quietly.
std::string KeyText(const CipherKey& key) { return std::string(key.begin(), key.end()); }

// The phrase is written twice and cut at 51 characters, and the filler takes what is left. Thirty
// characters doubled are 60, so that key ends after 21 characters of the second copy. The default
// phrase has 55 characters and loses its last 4.
TEST(CipherKey, IsTheDoubledPassPhraseThenTheFiller) {
  const std::string fifty5 = "DefaultPassPhraseOfFiftyFiveCharacters-0123456789abcdef";
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  struct Case {
    std::string pass;
    std::string expected;
  } cases[] = {
      {"Pg7Pass", "Pg7PassPg7Pass" + std::string(37, '~')},  // 7 characters: filler at 14 to 50
      {"", fifty5.substr(0, 51)},                            // the default pass phrase
      {thirty, (thirty + thirty).substr(0, 51)},             // 26 or more: no filler
      {fifty5 + "xyz", fifty5.substr(0, 51)},                // 51 or more: the phrase alone
      {"A", "AA" + std::string(49, '~')},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyText(MakeCipherKey(c.pass, fifty5, "~")), c.expected) << c.pass;
  EXPECT_EQ(KeyText(MakeCipherKey("ab", fifty5, "")), "abab" + std::string(47, '\0')) << "no filler: zeros";
}

TEST(CryptBytes, AddsTheKeyByPositionModulo256) {
  CipherKey key{};
  for (std::size_t j = 0; j < key.size(); ++j) key[j] = static_cast<std::uint8_t>(j + 1);
  key[0] = 10;
  // 103 bytes are two whole turns of the 51-byte key and one byte more, so bytes 0, 51 and 102 all
  // meet key[0].
  std::vector<std::uint8_t> bytes(103, 250);
  formats::CryptBytes(bytes.data(), bytes.size(), key, true);
  EXPECT_EQ(bytes[0], 4) << "250 + 10 wraps to 4";
  // 250 + 51 is 301, which wraps to 45.
  EXPECT_EQ(bytes[50], (250 + 51) % 256) << "byte 50 takes key position 50";
  EXPECT_EQ(bytes[51], 4) << "byte 51 starts the key again";
  EXPECT_EQ(bytes[102], 4);
  formats::CryptBytes(bytes.data(), bytes.size(), key, false);
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(103, 250)) << "4 - 10 wraps back to 250";
}

// Many lengths lie on or beside multiples of the key length. 816 is 16 times 51 and 3264 is 64
// times 51, where blocks of 16 or 64 bytes end together with the key, so a routine that works in
// blocks would show a mistake in its remainder here.
TEST(CryptBytes, MatchesTheByteFormulaAtEveryLength) {
  const CipherKey key = MakeCipherKey("Pg7Pass", "", "~");
  // The seed is fixed and std::mt19937 gives the same numbers on every platform, so a failure
  // repeats with the same bytes.
  std::mt19937 random(7);
  for (std::size_t length : {1u,
                             2u,
                             50u,
                             51u,
                             52u,
                             63u,
                             64u,
                             65u,
                             101u,
                             102u,
                             103u,
                             815u,
                             816u,
                             817u,
                             1632u,
                             3263u,
                             3264u,
                             3265u,
                             3264u + 64u + 7u,
                             5000u,
                             6528u,
                             65536u}) {
    std::vector<std::uint8_t> plain(length);
    for (auto& b : plain) b = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> enciphered = plain;
    formats::CryptBytes(enciphered.data(), length, key, true);
    for (std::size_t i = 0; i < length; ++i)
      ASSERT_EQ(enciphered[i], static_cast<std::uint8_t>(plain[i] + key[i % 51])) << "length " << length << " at " << i;
    formats::CryptBytes(enciphered.data(), length, key, false);
    EXPECT_EQ(enciphered, plain) << "length " << length;
  }
}

// Calls with two keys alternate, so a key or direction remembered from the call before would show.
// a gets its key twice: at byte 0 "f" is 102, so 9 + 204 = 213. b gets "s", which is 115, once and
// holds 124.
TEST(CryptBytes, EachCallUsesItsOwnKeyAndDirection) {
  const CipherKey one = MakeCipherKey("first", "", "~");
  const CipherKey two = MakeCipherKey("second", "", "!");
  const std::vector<std::uint8_t> plain(200, 9);
  std::vector<std::uint8_t> a = plain;
  std::vector<std::uint8_t> b = plain;
  formats::CryptBytes(a.data(), a.size(), one, true);
  formats::CryptBytes(b.data(), b.size(), two, true);
  formats::CryptBytes(a.data(), a.size(), one, true);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(a[i], static_cast<std::uint8_t>(9 + 2 * one[i % 51])) << i;
    ASSERT_EQ(b[i], static_cast<std::uint8_t>(9 + two[i % 51])) << i;
  }
  formats::CryptBytes(b.data(), b.size(), two, false);
  // a was enciphered twice, so it takes two passes to come back to plain.
  formats::CryptBytes(a.data(), a.size(), one, false);
  formats::CryptBytes(a.data(), a.size(), one, false);
  EXPECT_EQ(a, plain);
  EXPECT_EQ(b, plain);
}

// A course page as zuq writes it: Windows-1256, Arabic letters from 0x80 up.
constexpr char kCoursePage[] =
    "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">\r\n"
    "<title>Lesson 1</title>\r\n<link rel=\"stylesheet\" type=\"text/css\" href=\"../Data/lesson.css\">\r\n"
    "</head>\r\n<body>\r\n<p class=\"ar\" dir=\"rtl\">\xC7\xE1\xCF\xD1\xD3 \xC7\xE1\xC3\xE6\xE1</p>\r\n"
    "<p><a href=\"salam\">Hello</a></p>\r\n</body>\r\n</html>\r\n";

// The course page enciphered with one pass phrase and deciphered with another.
std::string UnderAnotherPassPhrase(std::string bytes) {
  // Both phrases have 7 characters and the same filler, so key positions 14 to 50 cancel out. Only
  // the first 14 of every 51 bytes can come out wrong, and the check has to notice the page by
  // those.
  formats::CryptBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), MakeCipherKey("Kx7Vq2M", "", "~"),
                      true);
  // Each byte ends as plain + one key - the other, modulo 256. The line feed at byte 7 meets "K"
  // and "P": 10 + 75 - 80 = 5, a control byte. The "<" at byte 0 becomes 60 + 75 - 80 = 55, the
  // digit "7".
  formats::CryptBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), MakeCipherKey("Pg7Pass", "", "~"),
                      false);
  return bytes;
}

// The fixed seed makes each call return the same bytes for the same count, so a test can call it
// again for the expected contents instead of keeping a copy.
std::string RandomBytes(std::size_t count) {
  std::mt19937 random(28);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

struct DocumentCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // A std::string and not a C string, because some cases hold zero bytes.
  std::string bytes;
  const char* fault;  // how the reason begins; nullptr for a document
};

// GoogleTest finds this function by its argument type and prints the short name for a case instead
// of the page's bytes.
void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

class PageDocumentTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(PageDocumentTest, TextWithATagAtTheStartIsADocument) {
  const DocumentCase& c = GetParam();
  const std::optional<std::string> fault = formats::PageDocumentFault(c.bytes);
  if (!c.fault) {
    EXPECT_EQ(fault, std::nullopt);
    return;
  }
  // Stops the test when no reason came back, as the next line dereferences it.
  ASSERT_TRUE(fault.has_value());
  EXPECT_TRUE(fault->starts_with(c.fault)) << *fault;
}

// The reasons follow two questions in this order: are the probed bytes text, and does a tag come
// first. 600 bytes of 0x01 before a page are "not text", while 2000 letters before it only miss
// the tag. The two literals with zero bytes inside pass their length, 14 each, or the string would
// end at the first zero.
const DocumentCase kDocumentCases[] = {
    {"course_page", kCoursePage, nullptr},
    {"byte_order_mark", "\xEF\xBB\xBF" + std::string(kCoursePage), nullptr},
    {"leading_blanks", " \t\r\n\f\r\n" + std::string(kCoursePage), nullptr},
    {"leading_comment", "<!-- made by zuq -->\r\n" + std::string(kCoursePage), nullptr},
    {"doctype", "<!DOCTYPE html>\n<HTML><BODY>x</BODY></HTML>", nullptr},
    {"xml_declaration", "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"></html>", nullptr},
    {"cut_short_after_its_first_tag", "<html><bo", nullptr},
    // Only the probe is read: what lies after it is the browser's.
    {"control_byte_past_the_probe", "<html>" + std::string(formats::kDocumentProbeBytes, ' ') + "\x01", nullptr},
    {"empty", "", "empty"},
    {"garbage", RandomBytes(4096), "not text"},
    {"another_pass_phrase", UnderAnotherPassPhrase(kCoursePage), "not text"},
    {"nul_after_the_tag", std::string("<html>\0</html>", 14), "not text (byte 0x00 at 6)"},
    {"binary_then_a_tag", std::string(600, '\x01') + kCoursePage, "not text (byte 0x01 at 0)"},
    {"text_then_a_tag_late", std::string(2000, 'x') + kCoursePage, "does not begin with an HTML tag"},
    {"blanks_past_the_probe", std::string(formats::kDocumentProbeBytes, ' ') + kCoursePage,
     "does not begin with an HTML tag"},
    {"plain_text", "Lesson one\r\n", "does not begin with an HTML tag"},
    {"less_than_not_a_tag", "< html>", "does not begin with an HTML tag"},
    {"lone_less_than", "<", "does not begin with an HTML tag"},
    {"utf16_page", std::string("\xFF\xFE<\0h\0t\0m\0l\0>\0", 14), "not text"},
};

// Without this the TEST_P above has no cases to run.
INSTANTIATE_TEST_SUITE_P(Pages, PageDocumentTest, ::testing::ValuesIn(kDocumentCases),
                         [](const ::testing::TestParamInfo<DocumentCase>& c) { return std::string(c.param.name); });

class CryptFileTest : public ContentTest {};

TEST_F(CryptFileTest, EnciphersAndDeciphersFilesOfEveryLength) {
  for (std::size_t length : {1u, 50u, 51u, 52u, 102u, 103u, 4096u}) {
    std::string plain(length, '\0');
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(i * 7 + 3);
    writeProgramFile("plain.htm", plain);
    velmor::CryptFile(program, AppPath("plain.htm"), AppPath("page.s"), "secret", true);
    ASSERT_EQ(readProgramFile("page.s").size(), length);
    // No byte of this key is zero, so every byte changes, even in a file of one byte: 3 + 115 for
    // "s" gives 118.
    EXPECT_NE(readProgramFile("page.s"), plain);
    velmor::CryptFile(program, AppPath("page.s"), AppPath("back.htm"), "secret", false);
    EXPECT_EQ(readProgramFile("back.htm"), plain) << "length " << length;
  }
}

TEST_F(CryptFileTest, AnEmptyPassPhraseUsesTheDefaultOne) {
  writeProgramFile("plain.htm", "A");
  velmor::CryptFile(program, AppPath("plain.htm"), AppPath("page.s"), "", true);
  // "D" is the first letter of the default phrase that ContentTest sets: 65 + 68 = 133. The cast
  // back to char matters, since the sum is an int and may not fit a signed char.
  EXPECT_EQ(readProgramFile("page.s"), std::string(1, static_cast<char>('A' + 'D')));
}

// A source that is missing, hidden or a folder makes the call return without an exception, while
// an empty file, in the next test, throws.
TEST_F(CryptFileTest, MissingSourceLeavesTheDestinationAsItWas) {
  writeProgramFile("m1/oop.htm", "old page");
  writeProgramFile("hidden.s", "enciphered");
  files.setAttributes(AppPath("hidden.s"), {.hidden = true});
  files.createFolder(AppPath("folder.s"));
  for (const char* source : {"none.s", "hidden.s", "folder.s"}) {
    velmor::CryptFile(program, AppPath(source), AppPath("m1\\oop.htm"), "secret", false);
    EXPECT_EQ(readProgramFile("m1/oop.htm"), "old page") << source;
  }
}

// The source has to be judged before the destination is opened for writing, or the old page would
// already be cut when the exception comes.
TEST_F(CryptFileTest, AnEmptySourceFailsAndLeavesTheDestination) {
  writeProgramFile("empty.s", "");
  writeProgramFile("m1/oop.htm", "old page");
  EXPECT_THROW(velmor::CryptFile(program, AppPath("empty.s"), AppPath("m1\\oop.htm"), "secret", false),
               velmor::PageCipherError);
  EXPECT_EQ(readProgramFile("m1/oop.htm"), "old page");
}

// A page is read whole: one past the bound (a sparse file of gigabytes on
// disk) is refused before it is read.
TEST_F(CryptFileTest, ASourceLargerThanAPageMayBeFailsAndLeavesTheDestination) {
  writeProgramFile("m1/oop.htm", "old page");
  writeProgramFile("large.s", std::string(formats::kMaxPageBytes + 1, 'x'));
  EXPECT_THROW(velmor::CryptFile(program, AppPath("large.s"), AppPath("m1\\oop.htm"), "secret", false),
               velmor::PageCipherError);
  EXPECT_EQ(readProgramFile("m1/oop.htm"), "old page");
  // The bound itself is still allowed, only one byte more is refused. The result has the same
  // length, since the cipher neither adds nor drops bytes.
  writeProgramFile("large.s", std::string(formats::kMaxPageBytes, 'x'));
  velmor::CryptFile(program, AppPath("large.s"), AppPath("m1\\oop.htm"), "secret", false);
  EXPECT_EQ(readProgramFile("m1/oop.htm").size(), formats::kMaxPageBytes);
}

// The result has the source's 5 bytes; a destination written over without being cut would keep
// 4995 old bytes behind them.
TEST_F(CryptFileTest, ALongerDestinationEndsWithTheNewLength) {
  writeProgramFile("page.s", "short");
  writeProgramFile("m1/oop.htm", std::string(5000, 'x'));
  velmor::CryptFile(program, AppPath("page.s"), AppPath("m1\\oop.htm"), "secret", false);
  EXPECT_EQ(readProgramFile("m1/oop.htm").size(), 5u);
}

// The whole source has to be read before the destination is written, or the page would be lost
// when both name one file.
TEST_F(CryptFileTest, SourceAndDestinationMayBeTheSameFile) {
  writeProgramFile("page.htm", "the page itself");
  velmor::CryptFile(program, AppPath("page.htm"), AppPath("page.htm"), "secret", true);
  velmor::CryptFile(program, AppPath("page.htm"), AppPath("page.htm"), "secret", false);
  EXPECT_EQ(readProgramFile("page.htm"), "the page itself");
}

// ExtractFromPack throws in these two cases, but CryptFile reports nothing, so a caller cannot
// tell from the call alone that the old page is still there.
TEST_F(CryptFileTest, AnUnwritableDestinationIsIgnored) {
  writeProgramFile("page.s", "page");
  writeProgramFile("m1/oop.htm", "old page");
  files.setAttributes(AppPath("m1\\oop.htm"), {.readOnly = true});
  EXPECT_NO_THROW(velmor::CryptFile(program, AppPath("page.s"), AppPath("m1\\oop.htm"), "secret", false));
  EXPECT_NO_THROW(velmor::CryptFile(program, AppPath("page.s"), AppPath("nofolder\\oop.htm"), "secret", false));
  EXPECT_EQ(readProgramFile("m1/oop.htm"), "old page");
}

// An author's file deciphers to whatever it holds; a page to show must be a
// document, and one that is not leaves the destination as it was.
TEST_F(CryptFileTest, OnlyAPageToShowMustDecipherToADocument) {
  writeProgramFile("binary.dat", RandomBytes(300));
  writeProgramFile("m1/oop.htm", "old page");
  velmor::CryptFile(program, AppPath("binary.dat"), AppPath("binary.s"), "secret", true);
  EXPECT_NO_THROW(velmor::CryptFile(program, AppPath("binary.s"), AppPath("back.dat"), "secret", false));
  EXPECT_EQ(readProgramFile("back.dat"), RandomBytes(300));

  // DecryptPage takes no pass phrase, so the file is enciphered with the program's own. With
  // another phrase the page would be refused for the wrong key and not for its contents.
  velmor::CryptFile(program, AppPath("binary.dat"), AppPath("page.s"), program.state.PagePassPhrase, true);
  velmor::ContentAccess c = velmor::ContentAccessOf(program);
  // A try block instead of EXPECT_THROW, because the message is checked too: it names the source
  // path and carries the reason why the bytes are no document.
  try {
    velmor::DecryptPage(c, AppPath("page.s"), AppPath("m1\\oop.htm"));
    ADD_FAILURE() << "a page of random bytes deciphered";
  } catch (const velmor::PageCipherError& e) {
    EXPECT_NE(std::string(e.what()).find("C:\\Quenlory\\page.s does not decipher to a document: not text"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(readProgramFile("m1/oop.htm"), "old page");
}

// Target 1 writes oop2.htm, while 0 and 7 both write oop.htm, so a number without a page of its
// own falls back to the first one.
TEST_F(CryptFileTest, DecodePageWritesTempPage2OnlyForTarget1) {
  writeProgramFile("plain.htm", "<html>index</html>");
  // The folder must be there before the next line: a destination in a missing folder is ignored
  // without an error, and DecodePage would then have no page to read.
  drive.makeFolder("Quenlory/m1");
  velmor::CryptFile(program, AppPath("plain.htm"), AppPath("m1\\Engindex.s"), program.state.PagePassPhrase, true);
  struct Case {
    std::int32_t target;
    const char* written;
    const char* untouched;
  } cases[] = {{1, "m1/oop2.htm", "m1/oop.htm"}, {0, "m1/oop.htm", "m1/oop2.htm"}, {7, "m1/oop.htm", "m1/oop2.htm"}};
  for (const Case& c : cases) {
    // Both pages are emptied before each case, so that a page written by the case before is not
    // taken for this one's result.
    drive.write("Quenlory/m1/oop.htm", "");
    drive.write("Quenlory/m1/oop2.htm", "");
    velmor::DecodePage(program, AppPath("m1\\Engindex.s"), c.target);
    EXPECT_EQ(readProgramFile(c.written), "<html>index</html>") << c.target;
    EXPECT_EQ(readProgramFile(c.untouched), "") << c.target;
  }
}

}  // namespace
}  // namespace quenlory::testing
