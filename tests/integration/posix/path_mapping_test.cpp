// Windows paths against a real host folder: letter case, separators, "..",
// drives and the Windows-1256 names of the host's UTF-8 files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/drive_map.h"
#include "platform/posix/posix_file_system.h"
#include "tests/integration/posix/temp_drive.h"
#include "tests/support/temp_folder.h"

namespace quenlory::testing {
namespace {

using platform::posix::DriveMap;
using platform::posix::PosixFileSystem;

// "درس" (lesson) in Windows-1256 and in UTF-8.
const std::string kLessonCp1256 = "\xCF\xD1\xD3";
// Two bytes a letter here against one in Windows-1256, so converting a name also changes its
// length.
const std::string kLessonUtf8 = "\xD8\xAF\xD8\xB1\xD8\xB3";

class PathMappingTest : public ::testing::Test {
 protected:
  PathMappingTest() {
    drive.folder.write("Data/Fonts/a01.ttf", "font");
    drive.folder.write("Data/ZuQ.ini", "[ZuQSetting]\r\n");
    drive.folder.write(kLessonUtf8 + "/x.txt", "x");
    // Two folders that differ in case alone, which needs a host file system that tells them apart.
    drive.folder.write("Twice/Case/a", "");
    drive.folder.write("Twice/CASE/b", "");
  }
  TempDrive drive;
};

TEST_F(PathMappingTest, ResolvesWindowsPathsToHostPaths) {
  struct Case {
    std::string windows;
    // An empty string is not the same as std::nullopt: it stands for the drive folder itself.
    std::optional<std::string> host;  // below the drive folder; std::nullopt: no host path
  };
  // Twice/CASE comes before Twice/Case because "A" is a smaller byte than "a". The explicit length
  // of 14 keeps the NUL and the six bytes behind it; without it the string would end at "C:\Data"
  // and resolve.
  const std::vector<Case> cases = {
      {"C:\\Data\\Fonts\\a01.ttf", "Data/Fonts/a01.ttf"},
      {"C:\\Data\\fonts\\A01.TTF", "Data/Fonts/a01.ttf"},   // every component matched without case
      {"c:/data//FONTS\\\\a01.ttf", "Data/Fonts/a01.ttf"},  // either separator, doubled ones collapse
      {"C:\\Data\\.\\Fonts\\..\\ZuQ.ini", "Data/ZuQ.ini"},
      {"C:\\..\\..\\Data", "Data"},                         // ".." stops at the drive root
      {"C:\\Data\\..\\..\\..\\etc\\passwd", "etc/passwd"},  // and never reaches the host's /etc
      {"C:\\Data\\New File.TXT", "Data/New File.TXT"},      // a new name keeps its case
      {"C:\\data\\Missing\\Sub\\X.txt", "Data/Missing/Sub/X.txt"},
      {"C:\\", ""},
      {"C:", ""},
      {"C:Data", "Data"},
      {"C:\\" + kLessonCp1256 + "\\X.TXT", kLessonUtf8 + "/x.txt"},
      {"C:\\twice\\Case\\a", "Twice/Case/a"},  // the exact name first
      {"C:\\twice\\case", "Twice/CASE"},       // else the first match in byte order
      {"D:\\Data", std::nullopt},
      {"Data\\ZuQ.ini", std::nullopt},
      {"\\Data\\ZuQ.ini", std::nullopt},
      {"\\\\server\\share\\Data", std::nullopt},
      {"", std::nullopt},
      {"1:\\Data", std::nullopt},
      {std::string("C:\\Data\0\\..\\..", 14), std::nullopt},
      {"C:\\Data\\.quenlory-dosattrib", std::nullopt},  // this layer's own files are out of reach
      {"C:\\" + std::string(40000, 'a'), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows);
    const auto host = drive.files.hostPath(c.windows);
    if (!c.host) {
      EXPECT_EQ(host, std::nullopt);
      continue;
    }
    EXPECT_EQ(host, c.host->empty() ? drive.folder.path() : drive.folder / *c.host);
  }
}

TEST_F(PathMappingTest, DriveZIsTheHostRoot) {
  EXPECT_EQ(drive.files.hostPath("Z:\\"), "/");
  // Case is ignored on this drive too. On Linux /proc/self is a symbolic link, and the result
  // keeps its name instead of following it to the process's own folder.
  EXPECT_EQ(drive.files.hostPath("z:\\PROC\\.\\self"), "/proc/self");
  EXPECT_EQ(drive.files.hostPath("Z:\\..\\proc"), "/proc");
}

TEST_F(PathMappingTest, HostPathsToWindowsPaths) {
  struct Case {
    std::string host;
    std::string windows;
  };
  // The last row shares the drive folder's text as a prefix but is a sibling of it, so a match has
  // to end at a component boundary: it belongs to drive Z, not C.
  const std::vector<Case> cases = {
      {drive.folder / "Data/Fonts/a01.ttf", "C:\\Data\\Fonts\\a01.ttf"},
      {drive.folder.path(), "C:\\"},
      {drive.folder.path() + "/", "C:\\"},
      {drive.folder / "Data/../Data//Fonts/", "C:\\Data\\Fonts"},
      {drive.folder / kLessonUtf8, "C:\\" + kLessonCp1256},
      {"/", "Z:\\"},
      {"/usr/share", "Z:\\usr\\share"},
      {drive.folder.path() + "-beside", "Z:" + std::string(drive.folder.path() + "-beside")},
  };
  // Copied, not referenced, because the loop edits the expected path: the last row takes in the
  // temporary folder's host path, whose slashes have to become backslashes.
  for (Case c : cases) {
    SCOPED_TRACE(c.host);
    for (char& ch : c.windows)
      if (ch == '/') ch = '\\';
    EXPECT_EQ(drive.files.windowsPath(c.host), c.windows);
  }
}

TEST(PathMappingLinks, DriveFolderReachedThroughALinkIsStillDriveC) {
  TempFolder real;
  TempFolder links;
  real.write("Quenlory/Velmor.exe", "");
  const std::string link = links / "drive_c";
  ASSERT_EQ(symlink(real.path().c_str(), link.c_str()), 0);
  PosixFileSystem files(DriveMap{link});
  // The temporary folder's own path may run through links, so it is resolved fully to get the
  // spelling that a program asking the system for its location would see.
  const std::string canonical = std::filesystem::canonical(real.path()).string();
  EXPECT_EQ(files.windowsPath(canonical + "/Quenlory"), "C:\\Quenlory");
  EXPECT_EQ(files.windowsPath(link + "/Quenlory"), "C:\\Quenlory");
  // The way back keeps the link's spelling: the result starts with the folder the map was given,
  // not with the link's target.
  EXPECT_EQ(files.hostPath("C:\\quenlory\\velmor.EXE"), link + "/Quenlory/Velmor.exe");
  // Links are refused only below the drive's root: its files read and write.
  EXPECT_EQ(files.readFile("C:\\Quenlory\\Velmor.exe", 100), "");
  EXPECT_TRUE(files.replaceFile("C:\\Quenlory\\new.txt", "new"));
  // Read through the real folder, which shows that the write went through the link and didn't
  // replace it.
  EXPECT_EQ(real.read("Quenlory/new.txt"), "new");
}

TEST(PathMappingUnmapped, NoDriveCWhenItsFolderIsEmpty) {
  // An empty map takes away drive C but leaves Z, which needs no folder of its own.
  PosixFileSystem files(DriveMap{});
  EXPECT_EQ(files.hostPath("C:\\Quenlory"), std::nullopt);
  EXPECT_EQ(files.hostPath("Z:\\tmp"), "/tmp");
}

TEST_F(PathMappingTest, ListingsGiveWindowsNamesSortedWithoutCase) {
  drive.folder.write("List/b.txt", "");
  drive.folder.write("List/A.txt", "");
  drive.folder.write("List/c.TXT", "");
  drive.folder.write("List/" + kLessonUtf8 + ".txt", "");
  drive.folder.write("List/Sub/inner.txt", "");
  // A folder without files has to be listed as well.
  std::filesystem::create_directory(drive.folder / "List/aSub");
  EXPECT_EQ(drive.files.listFiles("c:\\list"),
            (std::vector<std::string>{"A.txt", "b.txt", "c.TXT", kLessonCp1256 + ".txt"}));
  // Plain byte order would put "Sub" first, as a capital "S" is a smaller byte than "a"; ignoring
  // case puts "aSub" first.
  EXPECT_EQ(drive.files.listFolders("C:\\LIST\\"), (std::vector<std::string>{"aSub", "Sub"}));
  // A missing folder, or a path that names a file, gives an empty list, which a caller can't tell
  // from a folder with nothing in it.
  EXPECT_TRUE(drive.files.listFiles("C:\\Nowhere").empty());
  EXPECT_TRUE(drive.files.listFiles("C:\\List\\b.txt").empty());
}

TEST_F(PathMappingTest, NewFilesAndFoldersKeepTheCaseGiven) {
  // Components that exist take the host's spelling and new ones the caller's: "DATA" lands in
  // Data, while NewFolder is created as written. The next call then finds it as "newfolder".
  ASSERT_TRUE(drive.files.createFolder("C:\\DATA\\NewFolder"));
  ASSERT_TRUE(drive.files.writeFile("c:\\data\\newfolder\\ReadMe.TXT", "hello"));
  // The folder is matched and the new file is named from Windows-1256 bytes; both must come out as
  // UTF-8 on the host.
  ASSERT_TRUE(drive.files.writeFile("C:\\" + kLessonCp1256 + "\\" + kLessonCp1256 + ".txt", "x"));
  EXPECT_EQ(drive.folder.read("Data/NewFolder/ReadMe.TXT"), "hello");
  EXPECT_TRUE(drive.folder.exists(kLessonUtf8 + "/" + kLessonUtf8 + ".txt"));
}

}  // namespace
}  // namespace quenlory::testing
