// The title screen's load, which is the courseware's whole startup: the
// title movie's check, the display switch, the companion and the captions.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/unit/velmor_support/course_fixture.h"
#include "velmor/arabic/shaping.h"
#include "velmor/session/product_captions.h"
#include "velmor/shell/velmor_program.h"

namespace quenlory::testing {
namespace {

using fake::DisplayMode;

// The fake window layer with no movie player for one movie of one window:
// that movie's ready state cannot be read.
class WithoutMoviePlayer final : public ui::Toolkit {
 public:
  // The toolkit is held by reference and must outlive this object. The window and the movie are
  // picked by name, so both must match the names the forms give them.
  WithoutMoviePlayer(fake::FakeToolkit& toolkit, std::string window, std::string movie)
      : toolkit_(toolkit), window_(std::move(window)), movie_(std::move(movie)) {}

  // The fake attaches the window first in either case, so it knows every window. Only the peer of
  // the chosen window is then wrapped, and the wrapper takes over its ownership.
  std::unique_ptr<ui::WindowPeer> attachWindow(ui::Window& w) override {
    std::unique_ptr<ui::WindowPeer> peer = toolkit_.attachWindow(w);
    if (w.name() != window_) return peer;
    return std::make_unique<Peer>(std::move(peer), movie_);
  }
  void processPendingMessages() override { toolkit_.processPendingMessages(); }
  void messageBox(const std::string& text, const std::string& title) override { toolkit_.messageBox(text, title); }
  void setMousePointer(ui::MousePointer pointer) override { toolkit_.setMousePointer(pointer); }
  int textWidthPixels(const ui::FontSpec& f, const std::string& t) override { return toolkit_.textWidthPixels(f, t); }
  int textHeightPixels(const ui::FontSpec& f) override { return toolkit_.textHeightPixels(f); }
  int textBlockHeightPixels(const ui::FontSpec& f, const std::string& t, int w) override {
    return toolkit_.textBlockHeightPixels(f, t, w);
  }
  void endProgram() override { toolkit_.endProgram(); }
  platform::FileSystem& fileSystem() override { return toolkit_.fileSystem(); }
  void setPageReach(const ui::PageReach& reach) override { toolkit_.setPageReach(reach); }

 private:
  // Passes each call on to the fake's own peer, except the attaching of the one named movie. The
  // other movies of the window, such as Flash2 beside Flash1, keep their players.
  class Peer final : public ui::WindowPeer {
   public:
    Peer(std::unique_ptr<ui::WindowPeer> inner, std::string movie)
        : inner_(std::move(inner)), movie_(std::move(movie)) {}
    void propertyWritten(ui::Prop p) override { inner_->propertyWritten(p); }
    void show() override { inner_->show(); }
    void showModal() override { inner_->showModal(); }
    void hide() override { inner_->hide(); }
    void setFocus() override { inner_->setFocus(); }
    void refreshNow() override { inner_->refreshNow(); }
    void clear() override { inner_->clear(); }
    std::unique_ptr<ui::ControlPeer> attachControl(ui::Control& c) override { return inner_->attachControl(c); }
    std::unique_ptr<ui::BrowserPeer> attachBrowser(ui::Browser& b) override { return inner_->attachBrowser(b); }
    // A null peer stands for a movie without a player. The fake is not asked for this movie at
    // all, so it has no state to report for it.
    std::unique_ptr<ui::MoviePeer> attachMovie(ui::Movie& m) override {
      return m.name() == movie_ ? nullptr : inner_->attachMovie(m);
    }
    std::unique_ptr<ui::SoundPeer> attachSound(ui::SoundPlayer& s) override { return inner_->attachSound(s); }
    void detachControl(ui::Control& c) override { inner_->detachControl(c); }

   private:
    // Owned here, because the window now holds the wrapper in place of the fake's peer.
    std::unique_ptr<ui::WindowPeer> inner_;
    std::string movie_;
  };

  fake::FakeToolkit& toolkit_;
  std::string window_;
  std::string movie_;
};

// The program is a parameter of the shared check because one test uses the fixture's program and
// another builds its own around a different window layer.
class StartupTest : public CourseTest {
 protected:
  // A startup that found the title movie unplayable: the message, the exit
  // begun, and nothing else of the startup.
  void expectReinstallExit(velmor::Program& run) {
    // Comparing the whole list also rules out a second message.
    EXPECT_EQ(messages(), std::vector<std::string>{"Please reinstall the program"});
    EXPECT_FALSE(run.Form4->startupCompleted());
    // This has to be read before the clock moves: the exit timer's tick adds an entry of its own,
    // which is checked at the end.
    EXPECT_TRUE(journal.calls().empty()) << "no flag, no companion, no display change";
    EXPECT_TRUE(fakes.display.changes().empty());
    EXPECT_EQ(run.state.LangFile, "") << "the settings were not read";
    EXPECT_EQ(run.state.CacheRoot, "") << "the cache was not prepared";
    // A startup that reaches the display step stores the width even when it switches nothing, so 0
    // shows that the step was not reached.
    EXPECT_EQ(run.state.OriginalScreenWidth, 0);
    EXPECT_EQ(run.Form4->Label3.caption.get(), "");
    EXPECT_EQ(fakes.toolkit.playCount(run.Form4->Flash2), 0);
    // BeginExit made Form1 for its exit timer.
    ASSERT_TRUE(run.Form1.loaded());
    // The exit is only pending here: the timer is due 500 ms from now, and the end is requested
    // when it fires.
    EXPECT_EQ(fakes.toolkit.nextTick(run.Form1->Timer1), fakes.toolkit.now() + 500);
    EXPECT_TRUE(fakes.toolkit.zOrder().empty());

    fakes.toolkit.advance(500);
    EXPECT_TRUE(fakes.toolkit.endRequested());
    // The companion's flag is written by the exit even though this startup had set none before. It
    // is the only entry, so the exit restored no display mode either.
    EXPECT_EQ(journal.calls(), std::vector<std::string>{"save Nothing=True"});
  }
};

// The file has to go before startup() runs, since the movie is loaded and checked there.
TEST_F(StartupTest, ATitleMovieInStateThreeEndsTheStartupWithTheReinstallMessage) {
  removeProgramFile("Data/fpage.swf");  // the fake player reports 3 for a missing movie

  startup();

  expectReinstallExit(program);
}

// The movie file stays in place here. The failure comes from the missing player alone, and it must
// end in the same way as a missing file.
TEST_F(StartupTest, AnUnreadableReadyStateEndsTheStartupWithTheReinstallMessage) {
  // Declared before the program so that it is destroyed after it; the platform below only refers
  // to it.
  WithoutMoviePlayer toolkit(fakes.toolkit, "Form4", "Flash1");
  platform::Platform p = journal.platform;
  // Everything but the window layer comes from the journal's platform, so the flags and the exit
  // are still recorded. The members are filled by position, with the window layer last.
  platform::Platform withoutPlayer{p.files, p.processes, p.userSettings, p.http, p.display, p.systemFolders, toolkit};
  velmor::Program run(withoutPlayer);

  // Making Form4 is what runs the startup.
  run.Form4.get();

  expectReinstallExit(run);
}

TEST_F(StartupTest, TheTitlePictureLiesInTheProgramFolderTheStartupFinds) {
  velmor::Program run(journal.platform);  // as the program starts: no program folder known yet

  // The first use of Form4 makes it and runs the startup. The program folder must be found before
  // the picture's path is built, or the path could not begin with C:\Quenlory.
  EXPECT_EQ(run.Form4->Image1.picture.get(), "C:\\Quenlory\\Data\\title.jpg");
}

// The order is proved from two records: the journal's list of outside calls and the toolkit's list
// of property writes. The journal notes how many writes came before a call, which ties the two
// together.
TEST_F(StartupTest, AReadyTitleMovieRunsTheWholeSequenceInOrder) {
  startup();

  velmor::Form4& title = program.Form4.get();
  EXPECT_TRUE(title.startupCompleted());
  EXPECT_TRUE(messages().empty());
  // Title movie: once, without the context menu.
  EXPECT_EQ(title.Flash1.movie.get(), "C:\\Quenlory\\Data\\fpage.swf");
  EXPECT_FALSE(title.Flash1.loop.get());
  EXPECT_FALSE(title.Flash1.menu.get());
  EXPECT_EQ(fakes.toolkit.playCount(title.Flash1), 1);
  // Settings, the cipher's settings and the cache.
  EXPECT_EQ(program.state.LangFile, "Eng");
  EXPECT_EQ(program.state.PagePassPhrase, kPagePassPhrase);
  EXPECT_EQ(program.state.CacheRoot, "C:\\Quenlory");
  EXPECT_TRUE(program.Form1.loaded());
  // Form1 is loaded but stays hidden; its Timer1 later carries the exit.
  EXPECT_FALSE(program.Form1->window.visible());
  // The companion: its flags and its owner, this process, first, then the
  // program, in a normal window.
  ASSERT_EQ(journal.calls().size(), 4u);
  EXPECT_EQ(journal.calls()[0], "save Nothing=False");
  EXPECT_EQ(journal.calls()[1], "save Visible=False");
  EXPECT_EQ(journal.calls()[2], "save Owner=" + fakes.processes.ownProcess());
  EXPECT_EQ(journal.calls()[3], "start C:\\Quenlory\\Vesk.exe");
  // All the flags must land under one application and section, whatever their names.
  for (const auto& w : fakes.userSettings.writes()) {
    EXPECT_EQ(w.app, "zuq\\Orlendis");
    EXPECT_EQ(w.section, "Verb");
  }
  ASSERT_EQ(fakes.processes.launches().size(), 1u);
  EXPECT_EQ(fakes.processes.launches()[0].style, platform::WindowStyle::Normal);
  // Then the captions, in order, and the two looping movies.
  const std::size_t started = journal.entries()[3].writesBefore;
  // The count of writes before the companion's start is also the index of the first write after
  // it. With 30 writes before, the first caption may be write 30 itself, hence the "at least"
  // below.
  std::size_t last = started;
  for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
    // Searching from the companion's start skips earlier writes to the same caption. Captions at
    // writes 30, 31 and 33 pass; a label written before its predecessor fails.
    const std::size_t at = journal.firstWrite("Form4", label, ui::Prop::Caption, started);
    EXPECT_GE(at, last) << label;
    // Catches a caption that was not written after the start, which the order check alone could
    // let through.
    EXPECT_LT(at, fakes.toolkit.writes().size()) << label;
    last = at;
  }
  const std::size_t flash2 = journal.firstWrite("Form4", "Flash2", ui::Prop::Movie, started);
  EXPECT_GT(flash2, last);
  EXPECT_GT(journal.firstWrite("Form4", "F1", ui::Prop::Movie, started), flash2);
  // This bound covers Flash2 as well, since its write was just shown to come before that of F1.
  EXPECT_LT(journal.firstWrite("Form4", "F1", ui::Prop::Movie, started), fakes.toolkit.writes().size());
  // The captions hold the shaped text, not the constants as they are stored, so the expected
  // values go through the same shaping.
  EXPECT_EQ(title.Label1.caption.get(), velmor::ShapeArabic(velmor::kInstituteName));
  EXPECT_EQ(title.Label2.caption.get(), velmor::ShapeArabic(velmor::kRightsNotice));
  EXPECT_EQ(title.Label3.caption.get(), velmor::ShapeArabic(velmor::kProductName));
  EXPECT_EQ(title.Label4.caption.get(), velmor::ShapeArabic(velmor::kProductName));
  EXPECT_EQ(title.Label5.caption.get(), velmor::ShapeArabic(velmor::kUniversityName));
  // Unlike the title movie, which plays once, these two must loop.
  for (ui::Movie* movie : {&title.Flash2, &title.F1}) {
    EXPECT_TRUE(movie->loop.get()) << movie->name();
    EXPECT_FALSE(movie->menu.get()) << movie->name();
    EXPECT_EQ(fakes.toolkit.playCount(*movie), 1) << movie->name();
  }
  EXPECT_EQ(title.Flash2.movie.get(), "C:\\Quenlory\\Data\\ilys.swf");
  EXPECT_EQ(title.F1.movie.get(), "C:\\Quenlory\\Data\\velmor.dll");
  EXPECT_EQ(fakes.toolkit.zOrder(), std::vector<std::string>{"Form4"});
}

TEST_F(StartupTest, AMissingCompanionIsIgnored) {
  // Set before startup(), so that the companion's start is the launch that fails.
  fakes.processes.setResult(false);
  startup();
  EXPECT_TRUE(program.Form4->startupCompleted());
  // F1 is the last movie the startup sets, so its playing shows that the sequence went on to its
  // end.
  EXPECT_EQ(fakes.toolkit.playCount(program.Form4->F1), 1);
  EXPECT_TRUE(messages().empty());
}

// A run killed while a page was on its way leaves it deciphered on disk.
TEST_F(StartupTest, TheStartupDeletesDecipheredPagesLeftFromAKilledRun) {
  writeProgramFile("m1/oop.htm", kPage1);
  writeProgramFile("m1/oop2.htm", kPage2);
  startup();
  // The drive's paths begin at its root, while writeProgramFile takes them from the program
  // folder, so both name the same file.
  EXPECT_FALSE(drive.exists("Quenlory/m1/oop.htm"));
  EXPECT_FALSE(drive.exists("Quenlory/m1/oop2.htm"));
  EXPECT_TRUE(program.Form4->startupCompleted());
}

// The mode before the start, the text written for the setting, and whether a switch to 800x600 is
// expected.
struct DisplayCase {
  const char* name;
  DisplayMode before;
  const char* setResolution;
  bool switched;
};

TEST_F(StartupTest, TheDisplayIsSwitchedTo800x600OnlyWhenAskedAndRestoredOnExit) {
  const DisplayCase cases[] = {
      {"already 800x600", {800, 600}, "true", false},      {"1024x768 asked", {1024, 768}, "true", true},
      {"640x480 asked", {640, 480}, "true", true},         {"800 wide, 480 high", {800, 480}, "true", true},
      {"1024x768 not asked", {1024, 768}, "false", false},
  };
  // The list holds the starting mode of every case and the 800x600 target.
  fakes.display.setModes({{640, 480}, {800, 480}, {800, 600}, {1024, 768}});
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new program for each case keeps the stored screen size and the switched flag of one case
    // out of the next.
    velmor::Program run(journal.platform);
    journal.clear();
    fakes.display.setCurrent(c.before);
    writeSettings(std::string("SetResolution=") + c.setResolution + "\r\n");
    // The list of changes grows over the cases, so only the difference counts. It is taken after
    // setCurrent, which sets the scene and must not be counted.
    const std::size_t changesBefore = fakes.display.changes().size();

    run.Form4.get();

    // The original size is stored in every case, switched or not.
    EXPECT_EQ(run.state.OriginalScreenWidth, static_cast<int>(c.before.width));
    EXPECT_EQ(run.state.OriginalScreenHeight, static_cast<int>(c.before.height));
    EXPECT_EQ(run.state.ResolutionChanged, c.switched);
    const DisplayMode during = fakes.display.current();
    if (c.switched) {
      EXPECT_EQ(during, (DisplayMode{800, 600}));
      ASSERT_FALSE(journal.calls().empty());
      EXPECT_EQ(journal.calls()[0], "display 800x600") << "before the companion's flags";
    } else {
      EXPECT_EQ(during, c.before);
    }

    fakes.toolkit.sendCommand(run.Form4->Flash1, "close", "");
    // The title timer takes 400 ms to begin the exit and the exit timer 500 ms more, so the
    // program ends at 900 ms.
    fakes.toolkit.advance(400 + 500);

    ASSERT_NE(journal.find("save Nothing=True"), nullptr) << "the exit ran";
    EXPECT_EQ(fakes.display.current(), c.before);
    // Two changes are the switch and the way back, such as 800x600 and then 1024x768. Without a
    // switch the exit must leave the display alone.
    EXPECT_EQ(fakes.display.changes().size() - changesBefore, c.switched ? 2u : 0u);
    if (c.switched) {
      EXPECT_NE(journal.find("display " + std::to_string(c.before.width) + "x" + std::to_string(c.before.height)),
                nullptr);
    }
  }
}

TEST_F(StartupTest, StartVelmorShowsTheTitleScreenOnlyAfterACompleteStartup) {
  // The case with the movie has to come first, because the removed file is not put back.
  for (const bool movieThere : {true, false}) {
    SCOPED_TRACE(movieThere ? "title movie there" : "title movie missing");
    if (!movieThere) removeProgramFile("Data/fpage.swf");

    const std::unique_ptr<velmor::Program> run = velmor::StartVelmor(fakes.platform);

    // The window exists in both cases; only its being visible tells a complete startup from a
    // failed one.
    ASSERT_NE(fakes.toolkit.window("Form4"), nullptr);
    EXPECT_EQ(fakes.toolkit.window("Form4")->visible(), movieThere);
    EXPECT_EQ(run->Form4->startupCompleted(), movieThere);
  }
}

}  // namespace
}  // namespace quenlory::testing
