// The installation from the click on "Install" to leaving: the program
// files made runnable, the batch file, the two waits, the media location.
#include <unistd.h>

#include <filesystem>

#include "common/ini.h"
#include "setup/installation.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

using fake::Launch;
using fake::LaunchKind;
using platform::WindowStyle;

// Drives the installer window by its clicks and timer ticks on a fake clock and checks the files,
// captions and launches they leave. The constructor writes the course CD before it starts the
// installer, so a test begins with the window shown and nothing installed. A test then clicks
// Command1 and advances the clock by 9000 and 2000 ms, alone or through installAndWait, or calls
// one step of the setup namespace directly. LeaveTest reuses the fixture and runs the last click
// once for either state of the check box.
class SequenceTest : public SetupTest {
 protected:
  SequenceTest() {
    writeCourseCd();
    start();
  }
  // Reads the installed settings file anew on each call, so tests can ask before and after a tick.
  // Until the first tick has rewritten it, the answer is the value shipped on the CD, c:\Dovra\.
  std::string urlPath() { return common::ReadIni(files, "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "URLPath"); }
  // Copies the records of kind Program in the order of the fake's log; launches of other kinds do
  // not count.
  std::vector<Launch> programLaunches() const {
    std::vector<Launch> programs;
    for (const Launch& l : fakes.processes.launches())
      if (l.kind == LaunchKind::Program) programs.push_back(l);
    return programs;
  }
};

TEST_F(SequenceTest, TheWindowStartsReady) {
  EXPECT_TRUE(form().window.visible());
  EXPECT_EQ(form().Label2.caption.get(), "");
  EXPECT_EQ(form().Label4.caption.get(), "");
  EXPECT_TRUE(form().Command1.enabled);
  EXPECT_TRUE(form().Command2.enabled);
  EXPECT_FALSE(form().Check1.visible);
  EXPECT_FALSE(form().window.controlBox);
  // An empty nextTick means the timer is not running: the wait begins with the click, not with the
  // window.
  EXPECT_FALSE(fakes.toolkit.nextTick(form().Timer1));
}

TEST_F(SequenceTest, ExitBeforeInstallingEndsWithoutStartingAnything) {
  form().Command2.onClick();
  EXPECT_TRUE(fakes.toolkit.endRequested());
  EXPECT_TRUE(fakes.processes.launches().empty());
  // Even the target folder is missing, so it is the click on Install that creates it.
  EXPECT_FALSE(drive.exists("Quenlory"));
}

TEST_F(SequenceTest, InstallCopiesStartsNothingAndWaitsNineSeconds) {
  form().Command1.onClick();

  EXPECT_FALSE(form().Command1.enabled);
  EXPECT_FALSE(form().Command2.enabled);
  EXPECT_EQ(form().Label2.caption.get(), "Registering files...");
  EXPECT_EQ(fakes.processes.launches(), std::vector<Launch>{}) << "nothing from the CD is run";
  // The tag names the step the next tick will carry out: "1" after the click, "2" after the first
  // tick.
  EXPECT_EQ(form().Timer1.tag.get(), "1");
  EXPECT_EQ(form().Timer1.interval.get(), 9000);
  // The interval alone would not show a running timer; the due time does.
  EXPECT_EQ(fakes.toolkit.nextTick(form().Timer1), fakes.toolkit.now() + 9000);
  EXPECT_EQ(urlPath(), "c:\\Dovra\\");  // not before the wait
}

TEST_F(SequenceTest, TheProgramFilesBecomeRunnableAndTheLauncherGoes) {
  // An old installation's programs are replaced by the new ones.
  drive.write("Quenlory/Velmor.exe", "old velmor");
  drive.write("Quenlory/setup.bat", "old batch");
  // A read-only program from an earlier installation must not stop the new one from taking its
  // place.
  ASSERT_TRUE(files.setAttributes("C:\\Quenlory\\Velmor.exe", {.readOnly = true}));

  // Called directly, without the click, so no time passes and the results below are those of the
  // copying step alone.
  setup::RunInstallation(*installer);

  // writeCourseCd fills a program with "cd " and its shipped name. The text "cd Velmor.ex" inside
  // Velmor.exe therefore shows that the CD's file was renamed and the old content is gone.
  EXPECT_EQ(installed("Velmor.exe"), "cd Velmor.ex");
  EXPECT_EQ(installed("Vesk.exe"), "cd Vesk.ex");
  // access asks the host system, hence the host path built from drive; 0 means the file may be
  // executed.
  for (const char* program : {"Velmor.exe", "Vesk.exe"})
    EXPECT_EQ(access((drive / ("Quenlory/" + std::string(program))).c_str(), X_OK), 0) << program << " cannot be run";
  for (const char* gone : {"Velmor.ex", "Vesk.ex", "setup.ba", "setup.bat", "Velmor.lnk", "Autorun.exe", "Setup.exe"})
    EXPECT_FALSE(isInstalled(gone)) << gone;
}

// Files from a disc arrive read-only; the courseware writes into its folder.
TEST_F(SequenceTest, TheInstalledCopyIsWritableKeepingHiddenAndSystem) {
  ASSERT_TRUE(files.setAttributes(cdFolder() + "\\Data\\ZuQ.ini", {.readOnly = true}));
  // row6 is the file writeCourseCd puts into kCdFolders[6], the folder Images.
  ASSERT_TRUE(files.setAttributes(cdFolder() + "\\Images\\row6", {.readOnly = true, .hidden = true}));

  installAndWait();

  const auto settings = files.attributes("C:\\Quenlory\\Data\\ZuQ.ini");
  const auto row = files.attributes("C:\\Quenlory\\Images\\row6");
  // Both results are dereferenced below, so a missing file has to end the test here.
  ASSERT_TRUE(settings && row);
  EXPECT_FALSE(settings->readOnly);
  EXPECT_FALSE(row->readOnly);
  EXPECT_TRUE(row->hidden);
  // The practical proof: the first tick could write into a file that was read-only on the CD.
  EXPECT_EQ(urlPath(), cdFolder() + "\\");
}

TEST_F(SequenceTest, AfterTheWholeInstallationOnlyTheProgramsRemain) {
  // The attributes are set on the CD, so the installation meets them while it copies and still has
  // to get rid of both files.
  ASSERT_TRUE(files.setAttributes(cdFolder() + "\\autorun.inf", {.readOnly = true, .hidden = true}));
  ASSERT_TRUE(files.setAttributes(cdFolder() + "\\setup.ba", {.readOnly = true}));

  installAndWait();

  EXPECT_TRUE(isInstalled("Velmor.exe"));
  EXPECT_TRUE(isInstalled("Vesk.exe"));
  for (const char* gone :
       {"Velmor.ex", "Vesk.ex", "setup.ba", "setup.bat", "Velmor.lnk", "autorun.inf", "Autorun.exe", "Setup.exe"})
    EXPECT_FALSE(isInstalled(gone)) << gone;
}

TEST_F(SequenceTest, TheFirstTickWritesTheMediaPathAndPlacesTheShortcuts) {
  form().Command1.onClick();
  fakes.toolkit.advance(9000);

  EXPECT_EQ(form().Label2.caption.get(), "Creating Shortcut files...");
  EXPECT_EQ(urlPath(), cdFolder() + "\\");
  // Writing URLPath leaves the other key of the section as it was shipped.
  EXPECT_EQ(common::ReadIni(files, "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "RealMode"), "1");
  // The launcher is not a plain copy of the shipped shortcut: Exec there is the bare Velmor.exe,
  // here it is the full host path in quotes.
  const std::string launcher = drive.read("users/learner/Desktop/Velmor.desktop");
  EXPECT_EQ(launcher,
            "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\n"
            "Comment=Arabic for speakers of other languages\nExec=\"" +
                (drive / "Quenlory/Velmor.exe") + "\"\nTerminal=false\nCategories=Education;Languages;\n");
  // The fixture makes only the Programs folder, so the tick has to create Tavenmoor below it.
  EXPECT_EQ(drive.read("users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop"), launcher);
  EXPECT_EQ(form().Timer1.tag.get(), "2");
  // The second wait is counted from the first tick: 9000 + 2000 = 11000 ms after the click.
  EXPECT_EQ(fakes.toolkit.nextTick(form().Timer1), fakes.toolkit.now() + 2000);
  EXPECT_FALSE(form().Command2.enabled);
}

TEST_F(SequenceTest, TheWaitForTheBatchFileIsCountedDownOnTheFileLine) {
  form().Command1.onClick();
  // The click itself writes the first count, before any time has passed.
  EXPECT_EQ(form().Label4.caption.get(), "Please wait... 9 s");
  fakes.toolkit.advance(1000);
  EXPECT_EQ(form().Label4.caption.get(), "Please wait... 8 s");
  // Seven more seconds take the count from 8 to 1. The next one clears the line instead of showing
  // 0, in the same moment as the first tick of Timer1.
  fakes.toolkit.advance(7000);
  EXPECT_EQ(form().Label4.caption.get(), "Please wait... 1 s");
  fakes.toolkit.advance(1000);
  EXPECT_EQ(form().Label4.caption.get(), "");
  EXPECT_EQ(form().Label2.caption.get(), "Creating Shortcut files...");
  EXPECT_FALSE(fakes.toolkit.nextTick(form().Timer2));
}

TEST_F(SequenceTest, TheSecondTickFinishes) {
  installAndWait();
  EXPECT_TRUE(errors().empty()) << "the desktop was found: nothing to say";

  EXPECT_EQ(form().Label2.caption.get(), "Tavenmoor 4 is now installed");
  EXPECT_TRUE(form().Command2.enabled);
  EXPECT_EQ(form().Command2.caption.get(), "Run");
  EXPECT_FALSE(form().Command1.visible);
  EXPECT_TRUE(form().Check1.visible);
  EXPECT_EQ(form().Check1.value.get(), 1);
  EXPECT_FALSE(fakes.toolkit.nextTick(form().Timer1));
  // The second wait lasted 2000 ms, yet the interval is back at the value for the first.
  EXPECT_EQ(form().Timer1.interval.get(), 9000);
}

TEST_F(SequenceTest, TheFirstTicksFailuresDoNotStopTheInstallation) {
  // The two folders fail in different ways: the desktop is a path that does not exist, the menu is
  // not known at all.
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, "C:\\no\\such\\folder");
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_PROGRAMS, std::nullopt);
  std::filesystem::remove(cd / "Data/ZuQ.ini");
  std::filesystem::remove(cd / "Velmor.lnk");

  installAndWait();

  // The usual closing caption: a settings file missing on the CD does not count as a media
  // location that could not be recorded.
  EXPECT_EQ(form().Label2.caption.get(), "Tavenmoor 4 is now installed");
  EXPECT_TRUE(form().Command2.enabled);
}

// Without a desktop the learner is told where to start the course from.
TEST_F(SequenceTest, WithoutADesktopTheEndSaysWhereTheMenuEntryWent) {
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, std::nullopt);
  installAndWait();
  // Ends the test on any other count, because the next line reads the first entry.
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0].text, "No desktop folder was found. Tavenmoor 4 is in the menu: " +
                                  (drive / "users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop"));
  EXPECT_EQ(form().Label2.caption.get(), "Tavenmoor 4 is now installed");
}

// A read-only settings file keeps the CD's own media location, where the
// installed program would look in vain: the window says so.
TEST_F(SequenceTest, AMediaLocationThatCannotBeRecordedIsToldInTheWindow) {
  form().Command1.onClick();
  // The attribute has to be set between the click and the first tick: the file does not exist
  // before the click, and the copying clears read-only.
  ASSERT_TRUE(files.setAttributes("C:\\Quenlory\\Data\\ZuQ.ini", {.readOnly = true}));
  fakes.toolkit.advance(9000);
  fakes.toolkit.advance(2000);

  EXPECT_EQ(urlPath(), "c:\\Dovra\\");
  EXPECT_EQ(form().Label2.caption.get(), "Tavenmoor 4 is installed, but its media location could not be recorded");
  EXPECT_EQ(form().Label4.caption.get(), "Could not write URLPath into C:\\Quenlory\\Data\\ZuQ.ini");
  EXPECT_TRUE(form().Command2.enabled) << "the installer can still be left";
}

TEST_F(SequenceTest, ATickWithAnyOtherTagDoesNothing) {
  // " 1" shows that the tag is compared as text; read as a number it would pass for step 1.
  for (const char* tag : {"0", "", "3", " 1"}) {
    form().Timer1.tag = tag;
    // Called by hand, as the timer is not running before the click on Install.
    setup::Timer1Tick(*installer);
    EXPECT_EQ(form().Label2.caption.get(), "") << tag;
    EXPECT_EQ(form().Timer1.tag.get(), tag);
  }
}

TEST_F(SequenceTest, TheMediaPathAlwaysEndsInABackslash) {
  struct Case {
    std::string installerFolder;
    std::string urlPath;
  };
  const std::vector<Case> cases = {
      {"Z:\\media\\cd", "Z:\\media\\cd\\"},
      {"Z:\\media\\cd\\", "Z:\\media\\cd\\"},
      {"C:\\", "C:\\"},
      {"Z:\\", "Z:\\"},
  };
  // Only the folder is made, not the settings file: nothing is installed in this test, so
  // WriteMediaPath has to create the file.
  drive.makeFolder("Quenlory/Data");
  for (const Case& c : cases) {
    fakes.processes.setProgramFolder(c.installerFolder);
    setup::WriteMediaPath(*installer);
    EXPECT_EQ(urlPath(), c.urlPath) << c.installerFolder;
  }
}

// One state of the check box: the value of Check1, the caption Command2 then takes, and whether
// leaving starts the program.
struct LeaveCase {
  int value;
  std::string caption;
  bool starts;
};

// GoogleTest finds this function by its parameter type and uses it to name the case in its
// messages.
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << "box " << c.value; }

class LeaveTest : public SequenceTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, StartsTheProgramOnlyWhenTheBoxIsChecked) {
  const LeaveCase& c = GetParam();
  installAndWait();
  const std::size_t before = programLaunches().size();

  form().Check1.value = c.value;
  // The click is raised after the value is set, so its handler sees the new state and can change
  // the caption.
  form().Check1.onClick();
  EXPECT_EQ(form().Command2.caption.get(), c.caption);
  EXPECT_FALSE(fakes.toolkit.endRequested());
  form().Command2.onClick();

  const std::vector<Launch> all = programLaunches();
  // Keeps only what was launched after the count was taken: with 0 before and 1 now, the one new
  // launch remains.
  const std::vector<Launch> started(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  const std::vector<Launch> expected = {{LaunchKind::Program, "C:\\Quenlory\\Velmor.exe", WindowStyle::Normal}};
  EXPECT_EQ(started, c.starts ? expected : std::vector<Launch>{});
  EXPECT_TRUE(fakes.toolkit.endRequested());
}

// The caption becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Box, LeaveTest, ::testing::Values(LeaveCase{1, "Run", true}, LeaveCase{0, "Close", false}),
                         [](const auto& param) { return param.param.caption; });

TEST_F(SequenceTest, AProgramThatCannotStartStillEndsTheInstaller) {
  installAndWait();
  // Set only after the installation, so that just the start of the program fails.
  fakes.processes.setResult(false);
  form().Command2.onClick();
  EXPECT_TRUE(fakes.toolkit.endRequested());
  EXPECT_TRUE(fakes.toolkit.messageBoxes().empty());
}

}  // namespace
}  // namespace quenlory::testing
