// zuq word: clicks on word links of a page, on a small course of its own.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/zuq_fixture.h"

namespace quenlory::testing {
namespace {

// "قطة" and its plural "قطط" as Windows-1256 bytes.
constexpr const char* kQitta = "\xDE\xD8\xC9";
constexpr const char* kQitat = "\xDE\xD8\xD8";
// The card's row captions (dual, plural, feminine), shaped.
constexpr const char* kDualCaption = "Label7=67 160 67 238 81 152 32";
constexpr const char* kPluralCaption = "Label8=67 161 231 153 84 32";
constexpr const char* kFeminineCaption = "Label10=67 161 81 156 59 152 32";

class ZuqWordTest : public ZuqTest {
 protected:
  // A program folder whose media lie on the CD at C:\Cd: one word with its
  // picture, sound and Turkish definition, one sentence.
  ZuqWordTest() {
    writeSettings(1);
    work.write("app/Data/Eng.inf", "[ZuQSettings]\r\nFont=Arial\r\nFontSize=18\r\nFontSmallSize=12\r\n");
    work.write("app/Data/Tur.inf", "[ZuQSettings]\r\nFont=Arial\r\nFontSize=18\r\nFontSmallSize=12\r\n");
    // The line under the header holds fields parted by semicolons: the word is field 1, its plural
    // field 4, the meaning Cat field 11 and the closing 0 field 12. Moving a semicolon shifts what
    // the card shows.
    drive.write("Cd/Exp/qitta", std::string("[ZuQ]\r\n") + kQitta + ";;;" + kQitat + ";;;;;;;Cat;0\r\n");
    drive.write("Cd/Images/qitta.jpg", "jpeg");
    drive.write("Cd/Sounds/qitta.wav", "wave");
    drive.write("Cd/Tur/qitta", "qitta\r\nKedi\r\n");
    drive.write("Cd/Exp/hello", "[ZuQ]\r\nmarhaban;;;;Hello there\r\n");
    drive.write("Cd/Sounds/hello.wav", "wave");
  }
  void writeSettings(int lang) {
    // Lang picks the edition by number through the LangN keys: 1 leads to Eng and 8 to Tur. The
    // file is written whole, so a test can call this again to replace what the constructor wrote.
    work.write("app/Data/ZuQ.ini",
               "[ZuQSetting]\r\nAlwaysUpdate=false\r\nNodownload=false\r\nSetResolution=false\r\nLevel=1\r\n"
               "ShowLink=false\r\nRealMode=true\r\nURLPath=C:\\Cd\r\nLang=" +
                   std::to_string(lang) + "\r\nLang1=Eng\r\nLang8=Tur\r\n");
  }
  std::string app() const { return work.path() + "/app"; }
  std::string appWindows() const {
    // The app folder as zuq prints it, on drive Z with backslashes: /tmp/x/app becomes
    // Z:\tmp\x\app.
    std::string path = "Z:" + work.path() + "\\app";
    for (char& c : path) c = c == '/' ? '\\' : c;
    return path;
  }
  std::vector<std::string> word(std::vector<std::string> args) const {
    args.insert(args.begin(), {"word", app()});
    const ZuqRun run = zuq(args);
    // An ASSERT cannot stand here, since it returns without a value and this method returns the
    // lines.
    EXPECT_EQ(run.status, 0);
    return Lines(run.out);
  }
};

TEST_F(ZuqWordTest, PrintsTheCardOfAWord) {
  // The thirteen lines and their order are what the other tests index by number: 5 is the meaning,
  // 9 the picture, 10 the sound, 11 the popup and 12 the exercise flag. The picture is named in
  // the program's own Images folder, the sound on the CD.
  EXPECT_EQ(word({"qitta"}), (std::vector<std::string>{
                                 "Label2=73 121 140",
                                 "Label3=",
                                 "Label4=",
                                 "Label5=119 121 140 32",
                                 "Label11=32",
                                 "Label13=Cat",
                                 kDualCaption,
                                 kPluralCaption,
                                 kFeminineCaption,
                                 "Picture=" + appWindows() + "\\Images\\qitta.jpg",
                                 "Sound=C:\\Cd\\Sounds\\qitta.wav",
                                 "Popup=",
                                 "Exercise=false",
                             }));
}

TEST_F(ZuqWordTest, TheTurkishEditionReadsItsDefinition) {
  // Both editions describe the same word; with 8 the meaning comes from the second line of
  // Cd/Tur/qitta, not from field 11 of the word file.
  writeSettings(8);
  EXPECT_EQ(word({"qitta"})[5], "Label13=Kedi");
}

TEST_F(ZuqWordTest, ASentenceOnAQuestionPageShowsThePopup) {
  // The page name makes the difference here, as hello has no s_ before it; the last check drops
  // the page and uses the prefix, which is taken off to find the same sentence.
  const std::vector<std::string> lines = word({"hello", "--page", "l1_q3.s"});
  EXPECT_EQ(lines[0], "Label2=");
  EXPECT_EQ(lines[10], "Sound=C:\\Cd\\Sounds\\hello.wav");
  EXPECT_EQ(lines[11], "Popup=Hello there");
  EXPECT_EQ(word({"s_hello"})[11], "Popup=Hello there") << "an s_ name on any page";
}

TEST_F(ZuqWordTest, PairsAndExercises) {
  const std::vector<std::string> pair = word({"qitta ; hello"});
  EXPECT_EQ(pair[5], "Label13=") << "the tail's word file replaces the head's labels";
  EXPECT_EQ(pair[9], "Picture=" + appWindows() + "\\Images\\qitta.jpg") << "the head's picture stays";
  EXPECT_EQ(pair[10], "Sound=C:\\Cd\\Sounds\\hello.wav");
  const std::vector<std::string> exercise = word({"qitta", "_M_1"});
  EXPECT_EQ(exercise[0], "Label2=73 121 140");
  EXPECT_EQ(exercise[12], "Exercise=true");
}

TEST_F(ZuqWordTest, BadNamesShowAnEmptyCardAndWriteNothingOutsideTheCache) {
  drive.makeFolder("Cd/Exp/folder");
  // Three MiB of semicolons under a valid header: a word file far too large for a card.
  drive.write("Cd/Exp/big", "[ZuQ]\r\n" + std::string(3u << 20, ';'));
  for (const char* name : {"", ".", "..", "..\\..\\qitta", "folder", "big", "missing"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = word({name});
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Label2=");
    EXPECT_EQ(lines[9], "Picture=");
    EXPECT_EQ(lines[10], "Sound=");
  }
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(work.path() + "/app"))
    if (entry.is_regular_file()) written.push_back(entry.path().lexically_relative(work.path() + "/app").string());
  // A folder is walked in no fixed order, so the list is sorted before it is compared. Exp/big
  // does reach the program folder although its card stays empty; the other names leave no file
  // there.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"Data/Eng.inf", "Data/Tur.inf", "Data/ZuQ.ini", "Exp/big"}));
}

TEST_F(ZuqWordTest, SaysWhyTheCardCouldNotReadAWordFile) {
  drive.write("Cd/Exp/odd", "[Zuq]\r\nkitab\r\n");
  // The semicolon inside the meaning splits it in two, so the line has 13 fields.
  drive.write("Cd/Exp/long", "[ZuQ]\r\nx;y;;;;;;;;;A book; my book;0\r\n");
  // One run takes all three words. A word file that cannot be read is reported and the run still
  // exits 0.
  const ZuqRun run = zuq({"word", app(), "odd", "long", "qitta"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("\\Exp\\odd:1: header: the first line is not [ZuQ]\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\\Exp\\long:2: fields: 13 fields, the card reads 12"), std::string::npos) << run.err;
  EXPECT_EQ(Lines(run.err).size(), 2u) << "qitta's word file reads: " << run.err;
}

// The demo course in pack mode: words, sentences and sounds come from the
// archives in its Data folder, and the sound plays from the cache.
TEST_F(ZuqWordTest, TheDemoCourseLoadsItsWordsFromItsPackArchives) {
  std::filesystem::create_directories(work.path() + "/pack/Data");
  // The settings are changed below, so the test works on a copy and the demo course stays as other
  // tests need it. Only the Data folder is copied, which leaves the archives as the source of
  // words and sounds.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(DEMO_CD) + "/Data"))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), work.path() + "/pack/Data/" + entry.path().filename().string());
  const std::string pack = work.path() + "/pack";
  // RealMode=false turns on pack mode; the picture and sound are then named under c:\~temp instead
  // of the program folder or the CD.
  ASSERT_EQ(zuq({"ini", "write", pack + "/Data/ZuQ.ini", "ZuQSetting", "RealMode", "false"}).status, 0);
  const ZuqRun word = zuq({"word", pack, "akh"});
  ASSERT_EQ(word.status, 0);
  const std::vector<std::string> lines = Lines(word.out);
  EXPECT_EQ(lines[5], "Label13=Brother");
  EXPECT_EQ(lines[9], "Picture=c:\\~temp\\t~101\\Images\\akh.jpg");
  EXPECT_EQ(lines[10], "Sound=c:\\~temp\\t~101\\Sounds\\akh.wav");
  const ZuqRun sentence = zuq({"word", pack, "l2_s1", "--page", "l2_q3.s"});
  EXPECT_EQ(Lines(sentence.out)[11], "Popup=This is my father and this is my mother.");
}

// A folder without a word after it is an incomplete command, so the status is 2 and not an empty
// card.
TEST_F(ZuqWordTest, WantsAName) { EXPECT_EQ(zuq({"word", app()}).status, 2); }

}  // namespace
}  // namespace quenlory::testing
