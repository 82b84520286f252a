// The course fonts into the Windows folder, the launcher onto the desktop
// and into the menu group, and the special folders they need.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "setup/fonts_and_shortcuts.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

using fake::Launch;
using fake::LaunchKind;
using platform::WindowStyle;

// Calls the font and launcher steps directly, without running a whole installation. FontsTest puts
// the course fonts on the CD, while LauncherTest puts the installed program on the drive, each
// before start(). The fake system folders decide which fonts count as installed and where the
// desktop and menu lie, so tests set them before calling a step. The launcher's text and its
// placing are tested apart: LauncherText builds the real entry, and the placing tests pass a short
// fixed one.
class FontsTest : public SetupTest {
 protected:
  FontsTest() {
    for (const std::string& font : kFontFiles) cd.write("Data/Fonts/" + font, "new " + font);
    start();
  }
};

// The courseware loads the fonts from there itself: no folder is opened.
TEST_F(FontsTest, CopiesTheTenFontsAndOpensNothing) {
  // One old course font and one font that is not the course's: the first must be replaced, the
  // second left as it was.
  drive.write("windows/fonts/a02.ttf", "old a02");
  drive.write("windows/fonts/arial.ttf", "arial");

  setup::InstallFonts(*installer);

  for (const std::string& font : kFontFiles) EXPECT_EQ(drive.read("windows/fonts/" + font), "new " + font) << font;
  EXPECT_EQ(drive.read("windows/fonts/arial.ttf"), "arial");
  EXPECT_TRUE(fakes.processes.launches().empty());
}

TEST_F(FontsTest, AnInstalledA01FontSkipsTheWholeStep) {
  drive.write("windows/fonts/a02.ttf", "old a02");
  // A name counts when it starts with a01 in either letter case, and one such name anywhere in the
  // list is enough. The old a02 must then survive, since the step is skipped as a whole and not
  // font by font.
  for (const char* name : {"a01", "A01", "a01 Naskh", "A01Bold"}) {
    fakes.systemFolders.setFontNames({"DejaVu Sans", name});

    setup::InstallFonts(*installer);

    EXPECT_EQ(drive.read("windows/fonts/a02.ttf"), "old a02") << name;
    EXPECT_FALSE(drive.exists("windows/fonts/a01.ttf")) << name;
    EXPECT_TRUE(fakes.processes.launches().empty()) << name;
  }
}

TEST_F(FontsTest, OtherNamesDoNotCountAsTheCourseFonts) {
  // Each name misses in its own way: too short, another number, or a01 not at the very start.
  for (const char* name : {"a0", "a02", "xa01", " a01"}) {
    SCOPED_TRACE(name);
    fakes.systemFolders.setFontNames({name});
    setup::InstallFonts(*installer);
    EXPECT_TRUE(drive.exists("windows/fonts/a01.ttf"));
    // Removed so that the next name has to bring the font back. Otherwise the copy from the first
    // round would satisfy the check in all later ones.
    std::filesystem::remove(drive / "windows/fonts/a01.ttf");
  }
}

TEST_F(FontsTest, AMissingSourceFontLeavesTheOthersCopied) {
  std::filesystem::remove(cd / "Data/Fonts/a05.ttf");
  setup::InstallFonts(*installer);
  EXPECT_FALSE(drive.exists("windows/fonts/a05.ttf"));
  EXPECT_EQ(drive.read("windows/fonts/tradbsbd.ttf"), "new tradbsbd.ttf");
}

class LauncherTest : public SetupTest {
 protected:
  LauncherTest() {
    drive.write("Quenlory/Velmor.exe", "velmor");
    start();
  }
  std::string launcherFile(const char* relative) const { return drive / relative; }
  // Under the name desktops take launchers by.
  static constexpr char kDesktopCopy[] = "users/learner/Desktop/Velmor.desktop";
  static constexpr char kGroupCopy[] = "users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop";
  // Exec=x differs from what LauncherText gives, so finding this text on the drive shows that the
  // placing functions write what they are handed.
  static constexpr char kEntry[] = "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\nExec=x\n";
};

TEST_F(LauncherTest, SpecialFoldersComeFromTheShellWithoutTerminator) {
  // The length 12 is given because the text holds a zero: 7 characters of path, the zero, and 4 of
  // junk. Without it the string would end at the zero and nothing would be left to cut off.
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, std::string("C:\\Desk\0junk", 12));
  EXPECT_EQ(setup::GetSpecialFolderPath(*installer, platform::CSIDL_DESKTOP), "C:\\Desk");
  EXPECT_EQ(setup::GetSpecialFolderPath(*installer, platform::CSIDL_PROGRAMS),
            "C:\\users\\learner\\Start Menu\\Programs");
  EXPECT_EQ(setup::GetSpecialFolderPath(*installer, 5), std::nullopt);
}

TEST_F(LauncherTest, TheLauncherNamesTheInstalledProgramAndItsPicture) {
  EXPECT_EQ(setup::LauncherText(*installer),
            "[Desktop Entry]\nType=Application\nName=Tavenmoor 4\n"
            "Comment=Arabic for speakers of other languages\nExec=\"" +
                (drive / "Quenlory/Velmor.exe") + "\"\nTerminal=false\nCategories=Education;Languages;\n");
  // The same call now finds the picture, so LauncherText looks at the drive each time it is
  // called.
  drive.write("Quenlory/Data/velmor.png", "png");
  const std::optional<std::string> withIcon = setup::LauncherText(*installer);
  ASSERT_TRUE(withIcon);
  EXPECT_NE(withIcon->find("\nIcon=" + (drive / "Quenlory/Data/velmor.png") + "\n"), std::string::npos) << *withIcon;
}

TEST_F(LauncherTest, WritesTheLauncherRunnableReplacingAnOldOne) {
  drive.write(kDesktopCopy, "old");
  drive.write(kGroupCopy, "old");
  drive.write("users/learner/Start Menu/Programs/Tavenmoor/notes.txt", "kept");

  EXPECT_TRUE(setup::PlaceDesktopLauncher(*installer, kEntry));
  EXPECT_EQ(setup::PlaceMenuLauncher(*installer, kEntry),
            "C:\\users\\learner\\Start Menu\\Programs\\Tavenmoor\\Velmor.desktop");

  for (const char* copy : {kDesktopCopy, kGroupCopy}) {
    EXPECT_EQ(drive.read(copy), kEntry) << copy;
    // X_OK asks the host itself whether the file may be run. The content check alone would not
    // notice a missing execute permission.
    EXPECT_EQ(access(launcherFile(copy).c_str(), X_OK), 0) << copy << " is not executable";
  }
  EXPECT_EQ(drive.read("users/learner/Start Menu/Programs/Tavenmoor/notes.txt"), "kept");
}

// A launcher on a desktop outside drive C that is a link to some other file
// is replaced by the new launcher; the file it pointed to keeps its content
// and mode.
TEST_F(LauncherTest, ALauncherThatIsALinkIsReplacedNotWrittenThrough) {
  TempFolder home;
  home.write("victim.txt", "victim");
  // No execute bit is set, so the last check of this test can tell whether making the launcher
  // runnable reached through the link to this file.
  chmod((home / "victim.txt").c_str(), 0644);
  home.makeFolder("Desktop");
  std::filesystem::create_symlink(home / "victim.txt", home / "Desktop/Velmor.desktop");
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, files.windowsPath(home / "Desktop"));

  EXPECT_TRUE(setup::PlaceDesktopLauncher(*installer, kEntry));

  EXPECT_FALSE(std::filesystem::is_symlink(home / "Desktop/Velmor.desktop"));
  EXPECT_EQ(home.read("Desktop/Velmor.desktop"), kEntry);
  EXPECT_EQ(home.read("victim.txt"), "victim");
  EXPECT_NE(access((home / "victim.txt").c_str(), X_OK), 0);
}

TEST_F(LauncherTest, CreatesTheProgramGroup) {
  // This test puts nothing into the Tavenmoor folder first, so PlaceMenuLauncher has to make the
  // folder before it can write there.
  setup::PlaceMenuLauncher(*installer, kEntry);
  EXPECT_EQ(drive.read(kGroupCopy), kEntry);
}

TEST_F(LauncherTest, AFolderTheShellDoesNotFindSkipsItsLauncher) {
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, std::nullopt);
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_PROGRAMS, std::nullopt);

  EXPECT_FALSE(setup::PlaceDesktopLauncher(*installer, kEntry));
  EXPECT_EQ(setup::PlaceMenuLauncher(*installer, kEntry), std::nullopt);

  EXPECT_FALSE(drive.exists(kDesktopCopy));
  // The group folder is checked as well as the launcher: without a Programs folder, no part of the
  // path may be made.
  EXPECT_FALSE(drive.exists("users/learner/Start Menu/Programs/Tavenmoor"));
}

}  // namespace
}  // namespace quenlory::testing
