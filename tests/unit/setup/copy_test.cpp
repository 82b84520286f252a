// The copy step: which files reach which folder, over an old installation
// and from an incomplete CD.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "setup/install_folders.h"
#include "setup/installation.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

// Runs the whole copy through setup::RunInstallation and compares what lies under Quenlory
// afterwards with what the CD held. The constructor writes a course CD and starts the installer
// before each test body. A body then changes the CD, the old installation or the program folder
// before it calls RunInstallation, so the copy meets those changes. Results are read back from the
// drive, from the collected errors and from the captions of the form.
class CopyTest : public SetupTest {
 protected:
  CopyTest() {
    writeCourseCd();
    start();
  }
};

TEST_F(CopyTest, EveryRowCopiesTheFilesLyingDirectlyInItsSource) {
  setup::RunInstallation(*installer);

  // The loop starts at 1, so the first entry is not checked here. For i = 5 the folder is M1 and
  // the file looked for is M1/row5.
  for (std::size_t i = 1; i < kCdFolders.size(); ++i)
    EXPECT_EQ(installed(kCdFolders[i] + "/row" + std::to_string(i)), "row") << kCdFolders[i];
  // Thirteen characters are the 12 of the section header and the carriage return after it. The
  // rest of the file is not compared.
  EXPECT_EQ(installed("Data/ZuQ.ini").substr(0, 13), "[ZuQSetting]\r");
  EXPECT_EQ(installed("Data/Fonts/trado.ttf"), "font trado.ttf");
  EXPECT_TRUE(errors().empty());
}

// The copy does not descend: Extra lies one level below Data/L1. The folders are checked rather
// than the files, so an empty target folder would fail too.
TEST_F(CopyTest, FoldersOutsideTheTableAreNotCopied) {
  cd.write("Data/L1/Extra/deep.txt", "deep");
  cd.write("Data/L2/lesson.inf", "l2");

  setup::RunInstallation(*installer);

  EXPECT_FALSE(drive.exists("Quenlory/Sounds"));
  EXPECT_FALSE(drive.exists("Quenlory/Data/L1/Extra"));
  EXPECT_FALSE(drive.exists("Quenlory/Data/L2"));
}

TEST_F(CopyTest, SetupExeInAnyLetterCaseIsNeverCopied) {
  struct Case {
    std::string folder;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"", "Setup.exe"}, {"Data", "SETUP.EXE"}, {"Help/Images", "sEtUp.ExE"}, {"M1", "setup.exe"}};
  for (const Case& c : cases) cd.write(c.folder.empty() ? c.name : c.folder + "/" + c.name, "installer");
  // This name only begins with setup.exe. It shows that the whole name is compared, not its start.
  cd.write("Data/setup.exe.txt", "not the installer");

  setup::RunInstallation(*installer);

  for (const Case& c : cases)
    EXPECT_FALSE(files.fileExists("C:\\Quenlory\\" + c.folder + "\\setup.exe")) << c.folder << "/" << c.name;
  EXPECT_EQ(installed("Data/setup.exe.txt"), "not the installer");
}

TEST_F(CopyTest, HiddenAndSystemFilesAreCopiedWithTheirAttributes) {
  ASSERT_TRUE(files.setAttributes(cdFolder() + "\\Data\\row1", {.hidden = true, .system = true}));

  setup::RunInstallation(*installer);

  const auto attrs = files.attributes("C:\\Quenlory\\Data\\row1");
  ASSERT_TRUE(attrs);
  EXPECT_TRUE(attrs->hidden);
  EXPECT_TRUE(attrs->system);
}

// The replaced row6 loses its hidden attribute, so the new file does not inherit the old one's.
// Images/mine.jpg has no counterpart on the CD and stays, because the copy replaces files and does
// not empty folders.
TEST_F(CopyTest, ReinstallingReplacesOldFilesWhateverTheirAttributes) {
  drive.write("Quenlory/Data/row1", "old");
  drive.write("Quenlory/Images/row6", "old");
  drive.write("Quenlory/Images/mine.jpg", "kept");
  ASSERT_TRUE(files.setAttributes("C:\\Quenlory\\Data\\row1", {.readOnly = true}));
  ASSERT_TRUE(files.setAttributes("C:\\Quenlory\\Images\\row6", {.readOnly = true, .hidden = true}));

  setup::RunInstallation(*installer);

  EXPECT_EQ(installed("Data/row1"), "row");
  EXPECT_EQ(installed("Images/row6"), "row");
  EXPECT_FALSE(files.attributes("C:\\Quenlory\\Images\\row6")->hidden);
  EXPECT_EQ(installed("Images/mine.jpg"), "kept");
  EXPECT_TRUE(errors().empty());
}

TEST_F(CopyTest, AMissingSourceFolderGivesOneErrorAndTheOtherRowsAreCopied) {
  std::filesystem::remove_all(cd / "Data/Register");

  setup::RunInstallation(*installer);

  // ASSERT, because the next lines index the first error.
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0].title, "Error");
  EXPECT_EQ(errors()[0].text, "Path not found: " + cdFolder() + "\\Data\\Register");
  EXPECT_TRUE(drive.exists("Quenlory/Data/Register"));  // the target folder is made all the same
  EXPECT_EQ(installed("M1/row5"), "row");
  EXPECT_EQ(installed("Data/New/images/row13"), "row");
}

TEST_F(CopyTest, AnInstallerAtTheRootOfADriveCopiesFromThatRoot) {
  // The CD is drive C's root itself.
  for (std::size_t i = 0; i < kCdFolders.size(); ++i) drive.makeFolder(kCdFolders[i]);
  // The root holds Velmor.ex, but the test looks for Velmor.exe: the file gets its full name as it
  // is copied.
  drive.write("Velmor.ex", "root velmor");
  drive.write("Help/Images/pic.jpg", "pic");
  fakes.processes.setProgramFolder("C:\\");

  setup::RunInstallation(*installer);

  EXPECT_EQ(installed("Velmor.exe"), "root velmor");
  EXPECT_EQ(installed("Help/Images/pic.jpg"), "pic");
  EXPECT_TRUE(errors().empty());
}

TEST_F(CopyTest, ANameThatIsNotOneFileNameIsSkipped) {
  // A host name holding a backslash would, joined to a folder, name a file
  // outside it: here the CD's neighbour, copied outside the install folder.
  cd.write("disc/..\\escaped.txt", "inside");
  cd.write("escaped.txt", "outside");
  cd.write("disc/Velmor.ex", "velmor");
  // Only root files exist under disc, so the other rows have no source folder. That is why this
  // test makes no claim about errors().
  fakes.processes.setProgramFolder(files.windowsPath(cd / "disc"));

  setup::RunInstallation(*installer);

  EXPECT_FALSE(drive.exists("escaped.txt"));
  EXPECT_FALSE(drive.exists("Quenlory/..\\escaped.txt"));
  EXPECT_EQ(installed("Velmor.exe"), "velmor");
}

TEST_F(CopyTest, TheWindowStaysLiveAndNamesAndCountsEachFileWhileItIsCopied) {
  std::vector<std::string> fileLines;
  // The watcher posts itself again each time it runs, so it sees the caption whenever the
  // installer lets the window handle its messages. Without that, fileLines would stay empty.
  std::function<void()> watch = [&] {
    fileLines.push_back(form().Label4.caption);
    fakes.toolkit.post(watch);
  };
  fakes.toolkit.post(watch);

  setup::RunInstallation(*installer);

  // Repeats of the same caption in a row are folded into one, so the size equals the number of
  // files seen. A file the watcher missed would make this total differ from the one in the
  // captions.
  std::vector<std::string> copying;
  for (const std::string& line : fileLines)
    if (line.starts_with("Copying.. ") && (copying.empty() || copying.back() != line)) copying.push_back(line);
  // Every file of the CD but Setup itself, each with its place in the count.
  const std::string total = std::to_string(copying.size());
  ASSERT_GT(copying.size(), 20u);
  EXPECT_EQ(copying.front().substr(copying.front().find("  (")), "  (1 of " + total + ")");
  EXPECT_EQ(copying.back().substr(copying.back().find("  (")), "  (" + total + " of " + total + ")");
  // The two spaces and bracket after the name end the match, so "Velmor.ex" cannot be met by a
  // line for "Velmor.exe".
  auto named = [&](const std::string& name) {
    return std::any_of(copying.begin(), copying.end(),
                       [&](const std::string& line) { return line.starts_with("Copying.. " + name + "  ("); });
  };
  EXPECT_TRUE(named("Velmor.ex"));
  EXPECT_TRUE(named("row13"));
  EXPECT_FALSE(named("Setup.exe"));
  // Then the wait for the batch file.
  EXPECT_EQ(form().Label4.caption.get(), "Please wait... 9 s");
  EXPECT_GT(fakes.toolkit.refreshCount(form().Label4), 20);
}

}  // namespace
}  // namespace quenlory::testing
