// The course fonts into the Windows folder, the shortcut onto the desktop
// and into the menu group, and the special folders they need.
#include <filesystem>

#include "setup/fonts_and_shortcuts.h"
#include "tests/unit/setup/setup_fixture.h"

namespace quenlory::testing {
namespace {

using fake::Launch;
using fake::LaunchKind;
using platform::WindowStyle;

// Checks the setup steps that write outside the install folder: the fonts into the Windows folder,
// the shortcut onto the desktop and into the menu group. One fixture puts fonts on the CD, the
// other puts the shortcut straight into the install folder, so neither needs the copy step to run
// first. Whether fonts are copied depends on the font names the system lists, not on the files
// present; the shortcuts depend on the special folders the shell reports.
class FontsTest : public SetupTest {
 protected:
  FontsTest() {
    // The text "new" plus the file name tells a fresh copy from an old font and one font from
    // another.
    for (const std::string& font : kFontFiles) cd.write("Data/Fonts/" + font, "new " + font);
    start();
  }
};

// The courseware loads the fonts from there itself: no folder is opened.
TEST_F(FontsTest, CopiesTheTenFontsAndOpensNothing) {
  drive.write("windows/fonts/a02.ttf", "old a02");
  drive.write("windows/fonts/arial.ttf", "arial");

  setup::InstallFonts(*installer);

  for (const std::string& font : kFontFiles) EXPECT_EQ(drive.read("windows/fonts/" + font), "new " + font) << font;
  EXPECT_EQ(drive.read("windows/fonts/arial.ttf"), "arial");
  EXPECT_TRUE(fakes.processes.launches().empty());
}

// One listed name that begins with a01, in either letter case, is enough, even when it is not
// first in the list. The a02 file staying old shows that the whole step is skipped, not just the
// a01 font.
TEST_F(FontsTest, AnInstalledA01FontSkipsTheWholeStep) {
  drive.write("windows/fonts/a02.ttf", "old a02");
  for (const char* name : {"a01", "A01", "a01 Naskh", "A01Bold"}) {
    fakes.systemFolders.setFontNames({"DejaVu Sans", name});

    setup::InstallFonts(*installer);

    EXPECT_EQ(drive.read("windows/fonts/a02.ttf"), "old a02") << name;
    EXPECT_FALSE(drive.exists("windows/fonts/a01.ttf")) << name;
    EXPECT_TRUE(fakes.processes.launches().empty()) << name;
  }
}

TEST_F(FontsTest, OtherNamesDoNotCountAsTheCourseFonts) {
  // The first is too short, the second is a different font, and the last two contain a01 but do
  // not begin with it.
  for (const char* name : {"a0", "a02", "xa01", " a01"}) {
    SCOPED_TRACE(name);
    fakes.systemFolders.setFontNames({name});
    setup::InstallFonts(*installer);
    EXPECT_TRUE(drive.exists("windows/fonts/a01.ttf"));
    // Otherwise the next round would find the file of this one and pass without copying.
    std::filesystem::remove(drive / "windows/fonts/a01.ttf");
  }
}

TEST_F(FontsTest, AMissingSourceFontLeavesTheOthersCopied) {
  std::filesystem::remove(cd / "Data/Fonts/a05.ttf");
  setup::InstallFonts(*installer);
  EXPECT_FALSE(drive.exists("windows/fonts/a05.ttf"));
  EXPECT_EQ(drive.read("windows/fonts/tradbsbd.ttf"), "new tradbsbd.ttf");
}

class ShortcutTest : public SetupTest {
 protected:
  // The shortcut is taken from the install folder, not from the CD.
  ShortcutTest() {
    drive.write("Quenlory/Velmor.lnk", kShortcut);
    start();
  }
  // Under the name desktops take launchers by.
  static constexpr char kDesktopCopy[] = "users/learner/Desktop/Velmor.desktop";
  static constexpr char kGroupCopy[] = "users/learner/Start Menu/Programs/Tavenmoor/Velmor.desktop";
};

TEST_F(ShortcutTest, SpecialFoldersComeFromTheShellWithoutTerminator) {
  // The length is given so that the string keeps its zero byte: 7 characters of path, the zero and
  // 4 of junk make 12. The result must stop at the zero.
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, std::string("C:\\Desk\0junk", 12));
  EXPECT_EQ(setup::GetSpecialFolderPath(*installer, platform::CSIDL_DESKTOP), "C:\\Desk");
  EXPECT_EQ(setup::GetSpecialFolderPath(*installer, platform::CSIDL_PROGRAMS),
            "C:\\users\\learner\\Start Menu\\Programs");
  // A folder that the shell does not know gives no value at all, so callers can tell it from an
  // empty path.
  EXPECT_EQ(setup::GetSpecialFolderPath(*installer, 5), std::nullopt);
}

// Only the name changes, from Velmor.lnk to Velmor.desktop; the bytes stay the same. The menu copy
// also returns its path, and other files in the group are left alone.
TEST_F(ShortcutTest, CopiesTheShortcutUnchangedReplacingAnOldOne) {
  drive.write(kDesktopCopy, "old");
  drive.write(kGroupCopy, "old");
  drive.write("users/learner/Start Menu/Programs/Tavenmoor/notes.txt", "kept");

  EXPECT_TRUE(setup::CopyDesktopShortcut(*installer));
  EXPECT_EQ(setup::CopyStartMenuShortcut(*installer),
            "C:\\users\\learner\\Start Menu\\Programs\\Tavenmoor\\Velmor.desktop");

  EXPECT_EQ(drive.read(kDesktopCopy), kShortcut);
  EXPECT_EQ(drive.read(kGroupCopy), kShortcut);
  EXPECT_EQ(drive.read("users/learner/Start Menu/Programs/Tavenmoor/notes.txt"), "kept");
}

// Unlike the test above, nothing has been put into the group folder beforehand, so the copy has to
// make it.
TEST_F(ShortcutTest, CreatesTheProgramGroup) {
  setup::CopyStartMenuShortcut(*installer);
  EXPECT_EQ(drive.read(kGroupCopy), kShortcut);
}

// Without a Programs folder the group folder is not made either, so no empty group is left behind.
TEST_F(ShortcutTest, AFolderTheShellDoesNotFindSkipsItsCopy) {
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, std::nullopt);
  fakes.systemFolders.setSpecialFolder(platform::CSIDL_PROGRAMS, std::nullopt);

  EXPECT_FALSE(setup::CopyDesktopShortcut(*installer));
  EXPECT_EQ(setup::CopyStartMenuShortcut(*installer), std::nullopt);

  EXPECT_FALSE(drive.exists(kDesktopCopy));
  EXPECT_FALSE(drive.exists("users/learner/Start Menu/Programs/Tavenmoor"));
}

}  // namespace
}  // namespace quenlory::testing
