// Course CDs made to harm the learner, installed from the click on
// "Install" to the end: what the installer does with each, and that the
// files outside the CD and the install folder keep their content and
// times, with nothing new among them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ini.h"
#include "setup/install_folders.h"
#include "setup/installation.h"
#include "tests/support/folder_snapshot.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;

class HostileCdTest;

// One hostile CD: how it is made, and what the installer must have done.
struct HostileCd {
  const char* name;
  void (*make)(HostileCdTest&);
  void (*check)(HostileCdTest&);
};

void PrintTo(const HostileCd& c, std::ostream* out) { *out << c.name; }

class HostileCdTest : public SetupTest, public ::testing::WithParamInterface<HostileCd> {
 public:
  // For the table's cases.
  using SetupTest::cd;
  using SetupTest::cdFolder;
  using SetupTest::drive;
  using SetupTest::errors;
  using SetupTest::fakes;
  using SetupTest::files;
  using SetupTest::form;
  using SetupTest::installed;
  using SetupTest::isInstalled;

  HostileCdTest() {
    writeCourseCd();
    outside.write("secret.txt", "secret");
    outside.write("program", "not the course's program");
    outside.write("folder/row8", "outside row");
    outside.write("folder/extra.txt", "outside extra");
    outside.write("images/row6", "victim");
    outside.write("images/theirs.jpg", "theirs");
    chmod((outside / "secret.txt").c_str(), 0644);
  }

  // The CD's file at `relative` made a link to `target`.
  void linkOnCd(const std::string& relative, const std::string& target) {
    fs::remove_all(cd / relative);
    fs::create_symlink(target, cd / relative);
  }
  // The installer's log: what it left out.
  std::string log() { return drive.exists("Quenlory/Setup.log") ? installed("Setup.log") : ""; }
  std::string urlPath() { return common::ReadIni(files, "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "URLPath"); }
  std::string desktopLauncher() { return drive.read("users/learner/Desktop/Velmor.desktop"); }
  // Bytes the install folder takes on the disk.
  std::uintmax_t blocksInstalled() {
    std::uintmax_t bytes = 0;
    if (!drive.exists("Quenlory")) return 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(drive / "Quenlory")) {
      struct stat st {};
      if (lstat(entry.path().c_str(), &st) == 0) bytes += static_cast<std::uintmax_t>(st.st_blocks) * 512;
    }
    return bytes;
  }
  // A file of `size` bytes that takes almost no room on the disk.
  void sparseOnCd(const std::string& relative, off_t size) {
    cd.write(relative, "");
    ASSERT_EQ(truncate((cd / relative).c_str(), size), 0);
  }
  void expectNothingInstalled() {
    EXPECT_FALSE(isInstalled("Velmor.exe"));
    EXPECT_FALSE(isInstalled("Data/ZuQ.ini"));
    EXPECT_FALSE(drive.exists("windows/fonts/a01.ttf"));
  }

  TempFolder outside;  // the learner's other files
};

const HostileCd kHostileCds[] = {
    {"Script",
     // The CD's batch file, in every spelling: never copied, never run.
     [](HostileCdTest& t) {
       const std::string script = "#!/bin/sh\necho ran > '" + (t.outside / "ran") + "'\n";
       t.cd.write("setup.ba", script);
       t.cd.write("Setup.bat", script);
       t.cd.write("Data/setup.BA", script);
     },
     [](HostileCdTest& t) {
       EXPECT_TRUE(t.fakes.processes.launches().empty());
       for (const char* name : {"setup.ba", "setup.bat", "Setup.bat", "Data/setup.BA", "Data/setup.bat"})
         EXPECT_FALSE(t.isInstalled(name)) << name;
       EXPECT_NE(t.log().find(t.cdFolder() + "\\setup.ba (the installer writes its own launcher"), std::string::npos)
           << t.log();
       EXPECT_EQ(t.form().Label2.caption.get(), "Tavenmoor 4 is now installed");
     }},
    {"LauncherWithACommand",
     // The CD's shortcut starts a command: the launcher is the installer's own.
     [](HostileCdTest& t) {
       t.cd.write("Velmor.lnk", "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\nExec=sh -c \"echo ran > '" +
                                    (t.outside / "ran") + "'\"\n");
     },
     [](HostileCdTest& t) {
       const std::string launcher = t.desktopLauncher();
       EXPECT_NE(launcher.find("\nExec=\"" + (t.drive / "Quenlory/Velmor.exe") + "\"\n"), std::string::npos)
           << launcher;
       EXPECT_EQ(launcher.find("sh -c"), std::string::npos) << launcher;
       EXPECT_EQ(t.drive.read("users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop"), launcher);
       EXPECT_FALSE(t.isInstalled("Velmor.lnk"));
     }},
    {"LinksToAFileOutsideInEveryRow",
     // Each row's link is left out and logged; the row's own files are copied.
     [](HostileCdTest& t) {
       for (std::size_t i = 0; i < kCdFolders.size(); ++i)
         fs::create_symlink(t.outside / "secret.txt", t.cd / (kCdFolders[i] + "/leak" + std::to_string(i) + ".jpg"));
     },
     [](HostileCdTest& t) {
       for (std::size_t i = 0; i < kCdFolders.size(); ++i) {
         const std::string leak = kCdFolders[i] + "/leak" + std::to_string(i) + ".jpg";
         EXPECT_FALSE(t.isInstalled(leak)) << leak;
         std::string source = t.cdFolder() + (kCdFolders[i].empty() ? "" : "\\" + kCdFolders[i]);
         std::replace(source.begin(), source.end(), '/', '\\');
         EXPECT_NE(t.log().find("Not installed: " + source + "\\leak" + std::to_string(i) + ".jpg (a link"),
                   std::string::npos)
             << leak << "\n"
             << t.log();
       }
       EXPECT_EQ(t.installed("Help/Images/row10"), "row");
       EXPECT_EQ(t.form().Label2.caption.get(), "Tavenmoor 4 is now installed");
     }},
    {"LinkThatStaysOnTheCd",
     // Links are left out even when they point inside the CD.
     [](HostileCdTest& t) { fs::create_symlink("../Exp/row7", t.cd / "Images/alias.jpg"); },
     [](HostileCdTest& t) {
       EXPECT_FALSE(t.isInstalled("Images/alias.jpg"));
       EXPECT_NE(t.log().find("\\Images\\alias.jpg (a link"), std::string::npos) << t.log();
       EXPECT_EQ(t.installed("Exp/row7"), "row");
     }},
    {"CopiedFolderThatIsALinkOutside",
     // "Eng" leads outside: its row finds no folder, nothing of it is copied.
     [](HostileCdTest& t) { t.linkOnCd("Eng", t.outside / "folder"); },
     [](HostileCdTest& t) {
       EXPECT_FALSE(t.isInstalled("Eng/row8"));
       EXPECT_FALSE(t.isInstalled("Eng/extra.txt"));
       EXPECT_NE(t.log().find(t.cdFolder() + "\\Eng (a link"), std::string::npos) << t.log();
       ASSERT_EQ(t.errors().size(), 1u);
       EXPECT_EQ(t.errors()[0].text, "Path not found: " + t.cdFolder() + "\\Eng");
       EXPECT_EQ(t.installed("Exp/row7"), "row");
     }},
    {"FontThatIsALink",
     // Neither the install folder nor the fonts folder gets the file it points to.
     [](HostileCdTest& t) { t.linkOnCd("Data/Fonts/a02.ttf", t.outside / "secret.txt"); },
     [](HostileCdTest& t) {
       EXPECT_FALSE(t.drive.exists("windows/fonts/a02.ttf"));
       EXPECT_FALSE(t.isInstalled("Data/Fonts/a02.ttf"));
       EXPECT_EQ(t.drive.read("windows/fonts/a03.ttf"), "font a03.ttf");
     }},
    {"LinksInTheInstalledCourse",
     // A second install over an installed course whose folders and files
     // lead outside: each link is replaced by what the CD holds, never
     // written through, and the replaced folders are logged.
     [](HostileCdTest& t) {
       t.drive.makeFolder("Quenlory/Data");
       fs::create_symlink(t.outside / "images", t.drive / "Quenlory/Images");
       fs::create_symlink(t.outside / "folder", t.drive / "Quenlory/Eng");
       fs::create_symlink(t.outside / "program", t.drive / "Quenlory/Velmor.exe");
       fs::create_symlink(t.outside / "secret.txt", t.drive / "Quenlory/Data/ZuQ.ini");
     },
     [](HostileCdTest& t) {
       for (const char* replaced : {"Images", "Eng", "Velmor.exe", "Data/ZuQ.ini"})
         EXPECT_FALSE(fs::is_symlink(t.drive / ("Quenlory/" + std::string(replaced)))) << replaced;
       for (const char* folder : {"Images", "Eng"})
         EXPECT_NE(t.log().find("Replaced C:\\Quenlory\\" + std::string(folder) + ", which was not a folder"),
                   std::string::npos)
             << folder << "\n"
             << t.log();
       EXPECT_EQ(t.installed("Images/row6"), "row");
       EXPECT_EQ(t.installed("M1/row5"), "row");
       EXPECT_EQ(t.form().Label2.caption.get(), setup::kInstalledText);
       EXPECT_TRUE(t.drive.exists("users/learner/Desktop/Velmor.desktop"));
       EXPECT_TRUE(t.errors().empty());
     }},
    {"FifoOnTheCd",
     // FIFOs are never opened: the installation ends, without them.
     [](HostileCdTest& t) {
       ASSERT_EQ(mkfifo((t.cd / "Data/title.jpg").c_str(), 0644), 0);
       ASSERT_EQ(mkfifo((t.cd / "M1/Engindex.s").c_str(), 0644), 0);
     },
     [](HostileCdTest& t) {
       EXPECT_FALSE(t.isInstalled("Data/title.jpg"));
       EXPECT_FALSE(t.isInstalled("M1/Engindex.s"));
       EXPECT_EQ(t.installed("M1/row5"), "row");
       EXPECT_EQ(t.form().Label2.caption.get(), "Tavenmoor 4 is now installed");
     }},
    {"SparsePageOf3GiB",
     // Refused before anything is copied, with the file named.
     [](HostileCdTest& t) { t.sparseOnCd("M1/Engindex.s", off_t{3} << 30); },
     [](HostileCdTest& t) {
       ASSERT_EQ(t.errors().size(), 1u);
       EXPECT_EQ(t.errors()[0].text, t.cdFolder() +
                                         "\\M1\\Engindex.s is larger than a page may be (16 MiB). "
                                         "Nothing was installed.");
       t.expectNothingInstalled();
       EXPECT_LT(t.blocksInstalled(), 1u << 20);
       EXPECT_EQ(t.form().Label2.caption.get(), "This CD cannot be installed");
       EXPECT_TRUE(t.form().Command2.enabled) << "the learner can leave";
       EXPECT_EQ(t.form().Command2.caption.get(), "Exit");
     }},
    {"SparseFileOfAnotherKind", [](HostileCdTest& t) { t.sparseOnCd("Data/New/images/big.bin", off_t{3} << 30); },
     [](HostileCdTest& t) {
       ASSERT_EQ(t.errors().size(), 1u);
       EXPECT_EQ(t.errors()[0].text, t.cdFolder() +
                                         "\\Data\\New\\images\\big.bin is larger than a course file may "
                                         "be (256 MiB). Nothing was installed.");
       t.expectNothingInstalled();
     }},
    {"FilesTogetherPastTheBound",
     // Each under its own bound, together past 4 GiB.
     [](HostileCdTest& t) {
       for (int i = 0; i < 17; ++i) t.sparseOnCd("Exp/part" + std::to_string(i), off_t{255} << 20);
     },
     [](HostileCdTest& t) {
       ASSERT_EQ(t.errors().size(), 1u);
       EXPECT_EQ(t.errors()[0].text, "The files of the CD come to more than 4 GiB. Nothing was installed.");
       t.expectNothingInstalled();
     }},
    {"NamesWithLineEnds",
     // A file name and the CD's own folder name with a line end: the file
     // is copied as named; the folder cannot be recorded, so the install
     // folder is the media location, not the CD's own "c:\Dovra\".
     [](HostileCdTest& t) {
       t.cd.write("Images/two\nlines.jpg", "picture");
       t.cd.write("Images/row6\n", "not row6");
       fs::rename(t.cd.path(), t.cd.path() + "\nsecond line");
       fs::create_directory(t.cd.path());  // for the fixture to remove
       t.fakes.processes.setProgramFolder(t.files.windowsPath(t.cd.path() + "\nsecond line"));
     },
     [](HostileCdTest& t) {
       fs::remove_all(t.cd.path() + "\nsecond line");
       EXPECT_EQ(t.installed("Images/two\nlines.jpg"), "picture");
       EXPECT_EQ(t.installed("Images/row6"), "row");
       EXPECT_EQ(t.urlPath(), "C:\\Quenlory\\");
       EXPECT_EQ(t.form().Label2.caption.get(), setup::kMediaPathNotRecorded);
       EXPECT_EQ(t.form().Label4.caption.get(), setup::kMediaFromInstallFolder);
     }},
};

TEST_P(HostileCdTest, InstallsOnlyWhatItMayAndTouchesNothingOutside) {
  GetParam().make(*this);
  const FolderSnapshot before = SnapshotOf(outside.path());
  start();

  installAndWait();

  GetParam().check(*this);
  EXPECT_EQ(SnapshotOf(outside.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cds, HostileCdTest, ::testing::ValuesIn(kHostileCds),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quenlory::testing
