// ClearFile: emptying and removing the pack-mode cache on exit.
#include "platform/api/ui/controls.h"
#include "platform/fake/fake_ui_records.h"
#include "tests/unit/content/content_fixture.h"
#include "velmor/content/temp_cache.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

// Sets the state for pack mode, in which the cache lies under C:\~temp\t~101. Tests then call
// prepare, add files and call clear.
class ClearFileTest : public ContentTest {
 protected:
  ClearFileTest() {
    program.state.RealMode = false;
    program.state.MediaRoot = "C:\\Quenlory";
    program.state.MediaSeparator = "\\";
  }
  // LangFile is set first because PrepareTempFolder gets its settings from the program's state.
  void prepare(const std::string& langFile) {
    program.state.LangFile = langFile;
    velmor::PrepareTempFolder(program);
  }
  void clear(bool removeAll) { velmor::ClearFile(program, removeAll, mp1); }

  // Must stay above mp1, which refers to a control that this window creates.
  ui::Window form1{fakes.toolkit, "Form1"};
  ui::SoundPlayer& mp1 = form1.add<ui::SoundPlayer>("mp1");
};

TEST_F(ClearFileTest, DeletesReadOnlyHiddenAndSystemFiles) {
  prepare("Eng");
  drive.write("~temp/t~101/Images/a.jpg", "a");
  drive.write("~temp/t~101/Sounds/b.wav", "b");
  drive.write("~temp/t~101/M1/c.s", "c");
  files.setAttributes("C:\\~temp\\t~101\\Images\\a.jpg", {.readOnly = true});
  files.setAttributes("C:\\~temp\\t~101\\Sounds\\b.wav", {.hidden = true});
  files.setAttributes("C:\\~temp\\t~101\\M1\\c.s", {.system = true});
  clear(false);
  for (const char* f : {"Images/a.jpg", "Sounds/b.wav", "M1/c.s"})
    EXPECT_FALSE(drive.exists(std::string("~temp/t~101/") + f)) << f;
  EXPECT_TRUE(files.folderExists("C:\\~temp\\t~101\\Images")) << "RemoveAll false keeps every folder";
  EXPECT_TRUE(fakes.toolkit.soundCalls().empty());
}

TEST_F(ClearFileTest, WithEnglishTheExitLeavesNoTemporaryFolder) {
  prepare("Eng");
  drive.write("~temp/t~101/Exp/word", "w");
  // Also stops the player, exactly once, and removes the folders up to ~temp itself.
  clear(true);
  EXPECT_FALSE(drive.exists("~temp"));
  ASSERT_EQ(fakes.toolkit.soundCalls().size(), 1u);
  EXPECT_EQ(fakes.toolkit.soundCalls()[0].action, fake::SoundAction::Stop);
}

TEST_F(ClearFileTest, AnotherEditionsTranslationFolderGoesWithTheCache) {
  prepare("Tur");
  drive.write("~temp/t~101/Tur/t1.txt", "t");
  files.setAttributes("C:\\~temp\\t~101\\Tur\\t1.txt", {.readOnly = true});
  clear(false);
  EXPECT_FALSE(drive.exists("~temp/t~101/Tur/t1.txt"));
  EXPECT_TRUE(files.folderExists("C:\\~temp\\t~101\\Tur")) << "RemoveAll false keeps every folder";
  clear(true);
  EXPECT_FALSE(drive.exists("~temp"));
}

TEST_F(ClearFileTest, RealModeLeavesTheTemporaryDriveAlone) {
  // Overrides the fixture's pack mode and has to come before prepare. MediaRoot points elsewhere,
  // so the expected Images folder shows that the cache path is not taken from it.
  program.state.RealMode = true;
  program.state.MediaRoot = "C:\\Dovra";
  prepare("Eng");
  EXPECT_EQ(program.state.CacheImagesFolder, "C:\\Quenlory\\Images");
  EXPECT_FALSE(drive.exists("~temp"));
}

}  // namespace
}  // namespace quenlory::testing
