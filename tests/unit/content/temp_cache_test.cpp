// Where the media cache lives and which folders PrepareTempFolder makes.
#include "velmor/content/temp_cache.h"
#include "tests/unit/velmor_support/velmor_fixture.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

class TempCacheTest : public VelmorTest {
 protected:
  // Sets the state that the cache paths are worked out from, so it has to run before
  // PrepareTempFolder or DeriveCachePaths. LangFile is fixed at "Eng", which is why that name ends
  // each expected language folder.
  void setMedia(bool realMode, const std::string& root, const std::string& separator) {
    program.state.RealMode = realMode;
    program.state.MediaRoot = root;
    program.state.MediaSeparator = separator;
    program.state.LangFile = "Eng";
  }
};

TEST_F(TempCacheTest, RealModeCachesInTheProgramFolder) {
  setMedia(true, "http://127.0.0.1/course", "/");

  velmor::PrepareTempFolder(program);

  const auto& s = program.state;
  EXPECT_EQ(s.PictureExt, ".jpg");
  EXPECT_EQ(s.SoundExt, ".wav");
  EXPECT_EQ(s.ExpExt, "");
  EXPECT_EQ(s.MediaRootLength, 23);
  EXPECT_EQ(s.MediaImagesFolder, "http://127.0.0.1/course/Images");
  EXPECT_EQ(s.MediaLangFolder, "http://127.0.0.1/course/Eng");
  // The media root is a web address, yet the cache is a local folder, so media paths are joined
  // with "/" and cache paths with a backslash.
  EXPECT_EQ(s.CacheRoot, "C:\\Quenlory");
  EXPECT_EQ(s.CacheImagesFolder, "C:\\Quenlory\\Images");
  EXPECT_EQ(s.CacheM1Folder, "C:\\Quenlory\\M1");
  EXPECT_EQ(s.CacheLangFolder, "C:\\Quenlory\\Eng");
  for (const char* folder : {"Images", "Sounds", "Exp", "Eng", "M1"})
    EXPECT_TRUE(drive.exists(std::string("Quenlory/") + folder)) << folder;
  EXPECT_FALSE(drive.exists("~temp"));
}

TEST_F(TempCacheTest, PackModeCachesInAHiddenTemporaryFolder) {
  setMedia(false, "C:\\Quenlory", "\\");

  velmor::PrepareTempFolder(program);

  EXPECT_EQ(program.state.CacheRoot, "c:\\~temp\\t~101");
  EXPECT_EQ(program.state.CacheSoundsFolder, "c:\\~temp\\t~101\\Sounds");
  // The folders are asked for in capitals although their paths are derived in small letters: the
  // lookup must not depend on case.
  for (const char* folder : {"Images", "Sounds", "Exp", "Eng", "M1"})
    EXPECT_TRUE(files.folderExists(std::string("C:\\~TEMP\\T~101\\") + folder)) << folder;
  EXPECT_TRUE(files.attributes("c:\\~temp\\t~101")->hidden);
  EXPECT_FALSE(files.attributes("c:\\~temp")->hidden);
}

TEST_F(TempCacheTest, ASecondRunChangesNothing) {
  setMedia(false, "C:\\Quenlory", "\\");
  velmor::PrepareTempFolder(program);
  // This planted file would be lost if the second run emptied or remade the folder.
  drive.write("~temp/t~101/Images/cat.jpg", "jpeg");

  velmor::PrepareTempFolder(program);

  EXPECT_EQ(drive.read("~temp/t~101/Images/cat.jpg"), "jpeg");
  EXPECT_TRUE(files.attributes("c:\\~temp\\t~101")->hidden);
}

TEST_F(TempCacheTest, DerivingPathsCreatesNothing) {
  setMedia(false, "C:\\Quenlory", "\\");
  // Takes the state alone and fills in the path strings; making the folders is left to
  // PrepareTempFolder.
  velmor::DeriveCachePaths(program.state);
  EXPECT_EQ(program.state.CacheExpFolder, "c:\\~temp\\t~101\\Exp");
  EXPECT_FALSE(drive.exists("~temp"));
}

}  // namespace
}  // namespace quenlory::testing
