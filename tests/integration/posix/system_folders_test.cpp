// The drive map, special folders and installed fonts from a fake home and XDG
// environment.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/drive_map.h"
#include "platform/posix/posix_system_folders.h"
#include "platform/posix/xdg_user_dirs.h"
#include "tests/integration/posix/scoped_environment.h"
#include "tests/integration/posix/temp_drive.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;
using platform::posix::DesktopFoldersFromEnvironment;
using platform::posix::DriveMapFromEnvironment;
using platform::posix::PosixSystemFolders;

TEST(DriveMapEnvironment, DriveCFolderComesFromTheEnvironment) {
  struct Case {
    std::optional<std::string> driveC, dataHome, home;
    std::string expected;
  };
  const std::string cwd = fs::current_path().string();
  // A relative QUENLORY_DRIVE_C is joined to the current folder, unlike a relative XDG_DATA_HOME.
  // An empty one counts as unset: in the fourth case both it and "data" are passed over, which
  // leaves the default under HOME. A trailing slash is dropped.
  const std::vector<Case> cases = {
      {"/srv/drive_c/", "/data", "/home/u", "/srv/drive_c"},
      {"relative/c", std::nullopt, "/home/u", cwd + "/relative/c"},
      {std::nullopt, "/data", "/home/u", "/data/quenlory/drive_c"},
      {"", "data", "/home/u", "/home/u/.local/share/quenlory/drive_c"},  // relative XDG values are ignored
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/quenlory/drive_c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnvironment environment;
    // All three variables are set in each case, including those without a value, so nothing from
    // the tester's own environment decides the result.
    environment.set("QUENLORY_DRIVE_C", c.driveC);
    environment.set("XDG_DATA_HOME", c.dataHome);
    environment.set("HOME", c.home);
    EXPECT_EQ(DriveMapFromEnvironment().driveC, c.expected);
  }
}

TEST(DriveMapEnvironment, PreparingDriveCMakesTheWindowsFontsFolderOnce) {
  TempFolder folder;
  ASSERT_TRUE(platform::posix::PrepareDriveC({folder / "drive_c"}));
  EXPECT_TRUE(fs::is_directory(folder / "drive_c/windows/fonts"));

  TempFolder existing;
  // The folders exist here in another letter case than the one that would be made.
  fs::create_directories(existing / "Windows/Fonts");
  ASSERT_TRUE(platform::posix::PrepareDriveC({existing.path()}));
  // One entry at each level means the existing folders were recognized; a lower-case "windows" or
  // "fonts" made beside them would raise a count to 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(existing.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(existing / "Windows"), fs::directory_iterator()), 1);
}

TEST(UserDirs, DesktopLineOfUserDirsFile) {
  struct Case {
    std::string text;
    std::optional<std::string> expected;
  };
  // The value must be in quotes and be absolute or start with "$HOME/"; "$HOMEX" is not taken for
  // $HOME. The last valid line wins, so a later relative value leaves the earlier one in force.
  // The key has to match whole, which rules out XDG_DESKTOP_DIRS, and "$HOME/" alone gives the
  // home folder without its slash.
  const std::vector<Case> cases = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/u/Desktop"},
      {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\r\n  XDG_DESKTOP_DIR = \"$HOME/Bureau\"\r\n", "/home/u/Bureau"},
      {"XDG_DESKTOP_DIR=\"/srv/desk top\"", "/srv/desk top"},
      {"XDG_DESKTOP_DIR=\"$HOME/\"", "/home/u"},
      {"XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"", "/home/u/a\"b"},
      {"XDG_DESKTOP_DIR=\"$HOME/first\"\nXDG_DESKTOP_DIR=\"$HOME/last\"", "/home/u/last"},
      {"XDG_DESKTOP_DIR=\"$HOME/valid\"\nXDG_DESKTOP_DIR=\"relative\"", "/home/u/valid"},
      {"XDG_DESKTOP_DIR=\"relative/Desktop\"", std::nullopt},
      {"XDG_DESKTOP_DIR=\"$HOMEX/Desktop\"", std::nullopt},
      {"XDG_DESKTOP_DIR=$HOME/Desktop", std::nullopt},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop", std::nullopt},
      {"#XDG_DESKTOP_DIR=\"$HOME/Desktop\"", std::nullopt},
      {"XDG_DESKTOP_DIRS=\"$HOME/Desktop\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::posix::ParseUserDir(c.text, "XDG_DESKTOP_DIR", "/home/u"), c.expected);
  }
}

// The home folder is placed inside the temporary drive C, so folders found under it come out as C:
// paths.
class SystemFoldersTest : public ::testing::Test {
 protected:
  SystemFoldersTest() {
    environment.set("HOME", drive.folder / "home/user");
    // Without the XDG variables the defaults under HOME apply, .config and .local/share, which is
    // where the tests put their files.
    environment.set("XDG_CONFIG_HOME", std::nullopt);
    environment.set("XDG_DATA_HOME", std::nullopt);
  }
  // Reads the environment and builds the folders object anew on each call, so a test can change
  // variables or user-dirs.dirs between two calls and see the effect.
  std::optional<std::string> special(int csidl) {
    PosixSystemFolders folders(drive.files, DesktopFoldersFromEnvironment());
    return folders.specialFolder(csidl);
  }
  TempDrive drive;
  ScopedEnvironment environment;
};

TEST_F(SystemFoldersTest, SpecialFoldersFollowTheXdgFolders) {
  // There is no user-dirs.dirs yet, so the desktop is the Desktop folder under HOME.
  drive.folder.makeFolder("home/user/Desktop");
  EXPECT_EQ(special(platform::CSIDL_DESKTOP), "C:\\home\\user\\Desktop");
  EXPECT_EQ(special(platform::CSIDL_PROGRAMS), "C:\\home\\user\\.local\\share\\applications");

  drive.folder.write("home/user/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
  // The older Desktop folder still exists, so the next check shows that the configured folder
  // takes precedence over it.
  drive.folder.makeFolder("home/user/Schreibtisch");
  EXPECT_EQ(special(platform::CSIDL_DESKTOP), "C:\\home\\user\\Schreibtisch");

  // Folders off drive C are reached through drive Z.
  TempFolder outside;
  outside.write("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + (outside / "desk") + "\"\n");
  outside.makeFolder("desk");
  // From here on user-dirs.dirs is read from the outside folder, and the one under HOME no longer
  // counts.
  environment.set("XDG_CONFIG_HOME", outside / "config");
  environment.set("XDG_DATA_HOME", outside / "data");
  EXPECT_EQ(special(platform::CSIDL_DESKTOP), drive.files.windowsPath(outside / "desk"));
  EXPECT_EQ(special(platform::CSIDL_PROGRAMS), drive.files.windowsPath(outside / "data/applications"));

  for (const int csidl : {1, 5, 7, -1, 0x26}) EXPECT_EQ(special(csidl), std::nullopt) << csidl;
  PosixSystemFolders folders(drive.files, DesktopFoldersFromEnvironment());
  EXPECT_EQ(folders.windowsFolder(), "C:\\windows");
}

// A desktop is the user's own folder: when there is none, it is not found.
// The menu's folder is the desktop's standard one: it is made when missing.
TEST_F(SystemFoldersTest, AMissingDesktopIsNotFoundAndAMissingMenuFolderIsMade) {
  EXPECT_EQ(special(platform::CSIDL_DESKTOP), std::nullopt);
  drive.folder.write("home/user/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  // The file now names a desktop, but that folder does not exist, so the answer stays empty. The
  // next check makes sure that asking did not create it.
  EXPECT_EQ(special(platform::CSIDL_DESKTOP), std::nullopt);
  EXPECT_FALSE(drive.folder.exists("home/user/Bureau"));

  // Checked first, so that the folder found afterwards must have been made by the call in between.
  EXPECT_FALSE(drive.folder.exists("home/user/.local"));
  EXPECT_EQ(special(platform::CSIDL_PROGRAMS), "C:\\home\\user\\.local\\share\\applications");
  EXPECT_TRUE(fs::is_directory(drive.folder / "home/user/.local/share/applications"));
}

// The first family name fontconfig reads from a font file; empty when none.
std::string FamilyOf(const std::string& file) {
  int faces = 0;
  // Index 0 asks for the first face in the file. The query gives null for a file that is not a
  // font, which ends in an empty name.
  FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces);
  if (pattern == nullptr) return {};
  FcChar8* family = nullptr;
  std::string name;
  // The string found here belongs to the pattern, so it is copied into name before the pattern is
  // destroyed.
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch) name = reinterpret_cast<char*>(family);
  FcPatternDestroy(pattern);
  return name;
}

// Returns the first .ttf file under /usr/share/fonts whose family can be read. The error code ends
// the search when the folder is missing or cannot be walked, and the result is then std::nullopt,
// on which the font test skips itself.
std::optional<std::string> AnySystemTrueTypeFont() {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".ttf" && it->is_regular_file() && !FamilyOf(it->path()).empty())
      return it->path().string();
  return std::nullopt;
}

// Every occurrence of `from`, in one-byte and in UTF-16BE form, replaced by
// `to` of the same length: the font's names then give another family.
void ReplaceName(std::string& bytes, const std::string& from, const std::string& to) {
  // Puts a zero byte before each character, which is UTF-16BE for ASCII text: "ab" becomes 00 61
  // 00 62.
  auto wide = [](const std::string& s) {
    std::string w;
    for (const char c : s) w += std::string{'\0', c};
    return w;
  };
  // Equal lengths keep every offset inside the font file valid. The search goes on behind the text
  // just written, so a replacement is not searched again.
  for (const auto& [f, t] : {std::pair{from, to}, std::pair{wide(from), wide(to)}})
    for (std::size_t at = bytes.find(f); at != std::string::npos; at = bytes.find(f, at + t.size()))
      bytes.replace(at, f.size(), t);
}

TEST_F(SystemFoldersTest, InstalledFontsIncludeTheWindowsFontsFolder) {
  const auto font = AnySystemTrueTypeFont();
  if (!font) GTEST_SKIP() << "no TrueType font under /usr/share/fonts";
  const std::string family = FamilyOf(*font);
  // Padded first and then cut, so the made-up name has exactly the length of the real one: 12
  // letters give "Qnlrytestqqq", 6 give "Qnlryt".
  std::string unique = "Qnlrytest" + std::string(family.size(), 'q');
  unique.resize(family.size());
  std::ifstream in(*font, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ReplaceName(bytes, family, unique);
  drive.folder.write("windows/Fonts/course.ttf", bytes);
  // A file that is no font lies beside the good one and must not keep it from being listed.
  drive.folder.write("windows/Fonts/broken.ttf", "not a font");
  // The replacement is checked by reading the file back, because a font whose names are stored in
  // another way would keep its old family and prove nothing below.
  if (FamilyOf(drive.folder / "windows/Fonts/course.ttf") != unique) GTEST_SKIP() << "the font's names did not change";

  PosixSystemFolders folders(drive.files, DesktopFoldersFromEnvironment());
  const std::vector<std::string> names = folders.installedFontNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // adjacent_find compares neighbours, so it rules out duplicates only because the names were
  // found sorted just before.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // The original family is still listed once from the system's fonts, and the renamed copy shows
  // that the drive's own font folder is read as well.
  EXPECT_EQ(std::count(names.begin(), names.end(), family), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), unique), 1);
}

}  // namespace
}  // namespace quenlory::testing
