// A small installed course on a temporary drive C, for tests that drive the
// courseware's windows: the settings and language files with the page
// cipher's settings, the movies, the enciphered index page, lesson 1 of
// level 1 with three pages on the media folder "C:\CD", and the help page.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/ui/controls.h"
#include "tests/unit/velmor_support/velmor_fixture.h"
#include "velmor/content/media_names.h"
#include "velmor/content/page_cipher.h"
#include "velmor/shell/form4_title_screen.h"

namespace quenlory::testing {

// The installation's cipher settings, as the settings file carries them.
inline constexpr const char* kPagePassPhrase = "Pg7Pass";
inline constexpr const char* kDefaultPassPhrase = "DefaultPassPhraseOfFiftyFiveCharacters-0123456789abcdef";
inline constexpr const char* kKeyFiller = "~";

inline std::string Enciphered(std::string bytes) {
  const formats::CipherKey key = formats::MakeCipherKey(kPagePassPhrase, kDefaultPassPhrase, kKeyFiller);
  formats::CryptBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), key, true);
  return bytes;
}

inline constexpr const char* kIndexPage = "<html><body><a href=\"ls1\">Lesson 1</a></body></html>";
inline constexpr const char* kPage1 = "<html><body>One <img src=\"/VOICE.GIF\"></body></html>";
inline constexpr const char* kPage2 = "<html><body>Two</body></html>";
inline constexpr const char* kPage3 = "<html><body>Three</body></html>";
inline constexpr const char* kLesson1Manifest = "\\M1\\l1_n1.s 1\r\n\\M1\\l1_p2.s 2\r\n\\M1\\l1_q3.s 2\r\n";
inline constexpr const char* kTempPage = "C:\\Quenlory\\m1\\oop.htm";
// The English edition's words for a damaged page: what it says is for the
// HTML to escape.
inline constexpr const char* kDamagedPageText = "This page is damaged & cannot be <shown>: reinstall the course.";
inline constexpr const char* kDamagedPageEscaped =
    "This page is damaged &amp; cannot be &lt;shown&gt;: reinstall the course.";

class CourseTest : public VelmorTest {
 protected:
  CourseTest() {
    writeSettings();
    writeProgramFile("Data/Eng.inf",
                     "[ZuQSettings]\r\nFont=Arial\r\nFontSize=18\r\nFontSmallSize=12\r\n[MainString]\r\n"
                     "ProgName=Tavenmoor\r\nLang=English Edition\r\nMeaning=Meaning\r\nLesson1=Greetings\r\n"
                     "Lesson2=Family\r\nLesson24=The last lesson\r\nDamagedPage=" +
                         std::string(kDamagedPageText) + "\r\n");
    writeProgramFile("Data/Tur.inf",
                     "[ZuQSettings]\r\nFont=Tahoma\r\nFontSize=16\r\nFontSmallSize=10\r\n[MainString]\r\n"
                     "ProgName=Tavenmoor TR\r\nLesson1=Selamlasma\r\n");
    for (const char* movie :
         {"Data/fpage.swf", "Data/ilys.swf", "Data/velmor.dll", "Data/but.swf", "Data/New/index.dll"})
      writeProgramFile(movie, "movie");
    writeProgramFile("help/help.htm", "<html>help</html>");
    writeProgramFile("m1/Engindex.s", Enciphered(kIndexPage));
    writeProgramFile("Data/L1/1.inf", kLesson1Manifest);
    writeMediaPage("M1/l1_n1.s", kPage1);
    writeMediaPage("M1/l1_p2.s", kPage2);
    writeMediaPage("M1/l1_q3.s", kPage3);
  }

  // The settings file; `extra` lines go first and so win over the usual ones.
  void writeSettings(const std::string& extra = "") {
    writeProgramFile("Data/ZuQ.ini",
                     "[ZuQSetting]\r\n" + extra +
                         "AlwaysUpdate=false\r\nNodownload=false\r\nSetResolution=false\r\nLevel=1\r\n"
                         "ShowLink=true\r\nRealMode=true\r\nURLPath=C:\\CD\r\nLang=1\r\nLang1=Eng\r\nLang8=Tur\r\n"
                         "[ZuQContent]\r\nPagePassPhrase=" +
                         kPagePassPhrase + "\r\nDefaultPassPhrase=" + kDefaultPassPhrase +
                         "\r\nKeyFiller=" + kKeyFiller + "\r\nPackShift=77\r\n");
  }
  // An enciphered page in the media folder C:\CD.
  void writeMediaPage(const std::string& relative, const std::string& html) {
    drive.write("CD/" + relative, Enciphered(html));
  }
  void removeProgramFile(const std::string& relative) { std::filesystem::remove(drive / ("Quenlory/" + relative)); }
  bool tempPageExists() const { return drive.exists("Quenlory/m1/oop.htm"); }
  std::string tempPage() const { return readProgramFile("m1/oop.htm"); }

  // The program's start: the title screen's load, then the title screen
  // shown unless the load began the exit.
  void startup() {
    velmor::Form4& title = program.Form4.get();
    if (title.startupCompleted()) title.window.show();
  }
  // The title movie's "open", carried out by the title timer.
  void openIndex() {
    fakes.toolkit.sendCommand(program.Form4->Flash1, "open", "");
    fakes.toolkit.advance(400);
  }
  // A click on a lesson link of the index page; the cancel flag.
  bool clickLesson(const std::string& name) {
    return fakes.toolkit.clickLink(program.Form3->WB1, "file:///C:/Quenlory/m1/" + name);
  }
  // Started, on the index, with page 1 of lesson 1 on show.
  void openFirstPage() {
    startup();
    openIndex();
    clickLesson("ls1");
  }
  void toolbar(const std::string& command) { fakes.toolkit.sendCommand(program.Form1->F1, command, ""); }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& box : fakes.toolkit.messageBoxes()) texts.push_back(box.text);
    return texts;
  }
  std::vector<std::string> flagWrites() const {
    std::vector<std::string> out;
    for (const auto& w : fakes.userSettings.writes()) out.push_back(w.key + "=" + w.value);
    return out;
  }
  bool alive(const std::string& windowName) const { return fakes.toolkit.window(windowName) != nullptr; }
  bool shown(const std::string& windowName) const {
    const ui::Window* w = fakes.toolkit.window(windowName);
    return w != nullptr && w->visible();
  }
  // Moves the clock to the next tick of that timer, which must be armed.
  void runTimer(const ui::Timer& timer) {
    const std::optional<std::int64_t> due = fakes.toolkit.nextTick(timer);
    ASSERT_TRUE(due.has_value()) << timer.displayName() << " is not armed";
    fakes.toolkit.advance(*due - fakes.toolkit.now());
  }
};

}  // namespace quenlory::testing
