// The title movie's commands and the 400 ms timer that carries them out.
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"

namespace quenlory::testing {
namespace {

// Compared character for character with the text of the message box.
constexpr const char* kUnderConstruction = "This languaue is still under construction and not available at this time";

// Every test begins after a complete startup with an empty journal. The process list is not
// emptied, so the companion's launch is still its first entry.
class TitleScreenTest : public CourseTest {
 protected:
  void SetUp() override {
    startup();
    journal.clear();
  }
  void command(const std::string& c) { fakes.toolkit.sendCommand(program.Form4->Flash1, c, ""); }
  // The exit shows itself as a running Timer1 on Form1, which the startup has already loaded.
  bool exitBegun() { return fakes.toolkit.nextTick(program.Form1->Timer1).has_value(); }
  // Looks for the kind of launch, because the companion's own launch is in the list too but is not
  // a document.
  bool helpOpened() const {
    for (const auto& l : fakes.processes.launches())
      if (l.kind == fake::LaunchKind::Document) return true;
    return false;
  }
  // The value of the first "Lang=" line of the settings file.
  std::string langLine() const {
    const std::string ini = readProgramFile("Data/ZuQ.ini");
    // The leading line break keeps out keys that merely end in "Lang=".
    const std::size_t at = ini.find("\r\nLang=");
    // The value starts 7 characters after the match, the length of the line break and "Lang=".
    // With the match at 10 and the next line break at 18, the length is 18 - 10 - 7 = 1. If no
    // line break follows, the length is huge and substr stops at the end of the text.
    return at == std::string::npos ? "" : ini.substr(at + 7, ini.find("\r\n", at + 2) - at - 7);
  }
  // Nothing but the end of the timer happened since the command.
  void expectQuietTick() {
    EXPECT_FALSE(program.Form3.loaded());
    EXPECT_TRUE(program.Form4->window.visible());
    EXPECT_FALSE(exitBegun());
    EXPECT_TRUE(journal.calls().empty());
    EXPECT_EQ(fakes.toolkit.nextTick(program.Form4->Timer1), std::nullopt);
    // A pending action left behind could be carried out by a later tick.
    EXPECT_EQ(program.Form4->PendingTitleAction, velmor::TitleAction::None);
  }
};

TEST_F(TitleScreenTest, OpenShowsTheIndexAndHidesTheTitleOnlyWhenTheTimerFires) {
  command("open");
  EXPECT_EQ(fakes.toolkit.nextTick(program.Form4->Timer1), fakes.toolkit.now() + 400);
  // One millisecond short of the tick, nothing may have changed yet; the last millisecond below
  // makes the switch.
  fakes.toolkit.advance(399);
  EXPECT_FALSE(program.Form3.loaded());
  EXPECT_TRUE(program.Form4->window.visible());

  fakes.toolkit.advance(1);

  EXPECT_TRUE(program.Form3->window.visible());
  EXPECT_FALSE(program.Form4->window.visible());
  EXPECT_EQ(fakes.toolkit.zOrder(), std::vector<std::string>{"Form3"});
  EXPECT_EQ(fakes.toolkit.nextTick(program.Form4->Timer1), std::nullopt);
}

TEST_F(TitleScreenTest, CloseBeginsTheExitWhenTheTimerFires) {
  command("close");
  // The command alone only starts the title timer. The exit begins at 400 ms and the program ends
  // 500 ms after that.
  EXPECT_FALSE(exitBegun());
  fakes.toolkit.advance(400);
  EXPECT_TRUE(exitBegun());
  EXPECT_TRUE(fakes.toolkit.zOrder().empty());
  fakes.toolkit.advance(500);
  EXPECT_TRUE(fakes.toolkit.endRequested());
}

TEST_F(TitleScreenTest, HelpHidesTheIndicatorThenOpensTheHelpPage) {
  command("help");
  EXPECT_FALSE(helpOpened());
  fakes.toolkit.advance(400);

  // The startup's own entries were cleared in SetUp, so these two belong to the help command
  // alone.
  ASSERT_EQ(journal.calls().size(), 2u);
  EXPECT_EQ(journal.calls()[0], "save Visible=False");
  EXPECT_EQ(journal.calls()[1], "open C:\\Quenlory\\help\\help.htm");
  ASSERT_EQ(fakes.processes.launches().size(), 2u);  // the companion, then the help
  EXPECT_EQ(fakes.processes.launches()[1].kind, fake::LaunchKind::Document);
  EXPECT_EQ(fakes.processes.launches()[1].style, platform::WindowStyle::Normal);
  EXPECT_TRUE(program.Form4->window.visible());
  EXPECT_FALSE(program.Form3.loaded());
}

TEST_F(TitleScreenTest, AMissingHelpPageIsIgnored) {
  // The companion was already started in SetUp, so this failure meets only the help page.
  fakes.processes.setResult(false);
  command("help");
  fakes.toolkit.advance(400);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(fakes.toolkit.nextTick(program.Form4->Timer1), std::nullopt);
}

// Both cases run on one program and their order matters: "t" goes from language 1 to 8, and "e"
// must then find 8 to show a real change back.
TEST_F(TitleScreenTest, LanguageCommandsSwitchAtOnceAndTheTickOnlyStopsTheTimer) {
  struct Case {
    const char* command;
    int langIndex;
    const char* langFile;
    const char* progName;
  } cases[] = {
      {"t", 8, "Tur", "Tavenmoor TR"},  // from language 1
      {"e", 1, "Eng", "Tavenmoor"},     // back from language 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    journal.clear();

    command(c.command);

    // The choice must reach the settings file as well as the running state, before any time has
    // passed.
    EXPECT_EQ(langLine(), std::to_string(c.langIndex));
    EXPECT_EQ(program.state.LangIndex, c.langIndex);
    EXPECT_EQ(program.state.LangFile, c.langFile);
    EXPECT_EQ(program.Form4->Label8.caption.get(), c.progName);
    EXPECT_EQ(program.state.CacheLangFolder, std::string("C:\\Quenlory\\") + c.langFile);
    EXPECT_TRUE(messages().empty());

    // The language is already in force here, so the tick has nothing left to carry out.
    fakes.toolkit.advance(400);
    expectQuietTick();
  }
}

// Commands match exactly: a capital letter, a trailing space or an empty text makes a different
// command.
TEST_F(TitleScreenTest, CommandsOutsideTheTableShowTheUnderConstructionMessage) {
  for (const char* c : {"Open", "OPEN", "Close", "Help", "E", "T", "", "open ", "menu"}) {
    SCOPED_TRACE(std::string("\"") + c + "\"");
    fakes.toolkit.clearLog();
    // The boxes are counted afresh for each command, since the loop runs on one program.
    const std::size_t boxes = fakes.toolkit.messageBoxes().size();
    const std::string ini = readProgramFile("Data/ZuQ.ini");

    command(c);

    ASSERT_EQ(fakes.toolkit.messageBoxes().size(), boxes + 1);
    EXPECT_EQ(fakes.toolkit.messageBoxes().back().text, kUnderConstruction);
    // "E" and "T" must not switch the language, so the settings file stays as it was.
    EXPECT_EQ(readProgramFile("Data/ZuQ.ini"), ini);
    fakes.toolkit.advance(400);
    expectQuietTick();
  }
}

// The three flags are the outcomes expected after the tick; all false means that nothing opens and
// no exit begins.
struct PairCase {
  const char* first;
  const char* second;
  bool index;
  bool exit;
  bool help;
};

// GoogleTest finds this by argument type and uses it to name the pair in its output.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.first << " then " << c.second; }

// The base fixture is already a test class, so only the parameter interface is added; SetUp still
// runs the startup.
class TwoCommandsTest : public TitleScreenTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TwoCommandsTest, TheLaterOneDecides) {
  const PairCase& c = GetParam();
  command(c.first);
  // The second command comes at 200 ms and moves the tick to 600 ms. The first command's tick
  // would have come at 400 ms, within the 399 ms waited next, and an "open" would have loaded
  // Form3.
  fakes.toolkit.advance(200);
  command(c.second);
  fakes.toolkit.advance(399);
  EXPECT_FALSE(program.Form3.loaded()) << "the second command starts the 400 ms afresh";
  fakes.toolkit.advance(1);

  // Asking loaded() first means Form3 is only looked into when the command has made it.
  EXPECT_EQ(program.Form3.loaded() && program.Form3->window.visible(), c.index);
  EXPECT_EQ(exitBegun(), c.exit);
  EXPECT_EQ(helpOpened(), c.help);
}

// The last two pairs show that a language command or an unknown one also cancels what was pending:
// no help opens and no exit begins.
INSTANTIATE_TEST_SUITE_P(Pairs, TwoCommandsTest,
                         ::testing::Values(PairCase{"open", "close", false, true, false},
                                           PairCase{"close", "open", true, false, false},
                                           PairCase{"open", "help", false, false, true},
                                           PairCase{"help", "e", false, false, false},
                                           PairCase{"close", "Open", false, false, false}));

TEST_F(TitleScreenTest, TheProductNameShowsTheLanguageFileName) {
  // The click is raised directly on the label, and the message is the language file name the
  // startup read.
  ui::Raise(program.Form4->Label3.onClick);
  EXPECT_EQ(messages(), std::vector<std::string>{"Eng"});
}

}  // namespace
}  // namespace quenlory::testing
