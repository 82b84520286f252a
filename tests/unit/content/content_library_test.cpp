// The content library on its own: files, HTTP and ContentSettings, with
// hooks that record what the program would show. Links no courseware code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_http.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"
#include "velmor/content/content_access.h"
#include "velmor/content/media_fetcher.h"
#include "velmor/formats/pack_archive.h"

namespace quenlory::testing {
namespace {

// Runs FetchFile against ContentAccess alone, with real files on a temporary drive and a fake HTTP
// client. The fixture fills the settings the tests share, and a test adds the media root and the
// mode it needs. RecordedHooks puts every hook call into one list, so a test can check the order
// of calls across the different hooks.
class RecordedHooks final : public velmor::FetchHooks {
 public:
  void setBusy(bool busy) override { seen.push_back(busy ? "busy" : "idle"); }
  void showStatus(std::string_view text) override { seen.push_back("status " + std::string(text)); }
  void whileWaiting() override { seen.push_back("waiting"); }
  std::vector<std::string> seen;
};

class ContentLibraryTest : public ::testing::Test {
 protected:
  ContentLibraryTest() {
    drive.makeFolder("Cache/Images");
    c.settings.AppFolder = "C:\\Quenlory\\";
    c.settings.CacheRoot = "C:\\Cache";
    c.settings.PackShift = 77;
  }
  // drive comes first because files is built from its path, and c below is built from files, http
  // and indexes: members are initialised in the order they are declared.
  TempFolder drive;
  platform::posix::PosixFileSystem files{platform::posix::DriveMap{drive.path()}};
  fake::FakeHttpClient http;
  velmor::PackIndexCache indexes;
  velmor::ContentAccess c{.files = files, .http = http, .packIndexes = indexes, .settings = {}};
  RecordedHooks hooks;
};

TEST_F(ContentLibraryTest, ADownloadGoesThroughTheHooksInOrder) {
  c.settings.RealMode = true;
  c.settings.MediaIsUrl = true;
  c.settings.MediaSeparator = "/";
  // The root is 15 characters long, so the part below it is "/Images/cat.jpg", which lands under
  // CacheRoot with backslashes.
  c.settings.MediaRootLength = static_cast<std::int32_t>(std::string("http://h/course").size());
  http.respondBody("http://h/course/Images/cat.jpg", "jpeg bytes");
  EXPECT_EQ(velmor::FetchFile(c, hooks, "http://h/course/Images/cat.jpg"), "C:\\Cache\\Images\\cat.jpg");
  EXPECT_EQ(drive.read("Cache/Images/cat.jpg"), "jpeg bytes");
  EXPECT_EQ(hooks.seen, (std::vector<std::string>{"status Downloading...", "busy", "waiting", "idle", "status "}));
}

TEST_F(ContentLibraryTest, PackModeReadsTheArchiveOfTheSettingsAppFolder) {
  drive.write("Quenlory/Data/I", formats::WritePack({{"cat.jpg", "packed cat"}}, {.shift = 77}));
  c.settings.MediaSeparator = "\\";
  c.settings.MediaRootLength = static_cast<std::int32_t>(std::string("C:\\Quenlory").size());
  EXPECT_EQ(velmor::FetchFile(c, hooks, "C:\\Quenlory\\Images\\cat.jpg"), "C:\\Cache\\Images\\cat.jpg");
  EXPECT_EQ(drive.read("Cache/Images/cat.jpg"), "packed cat");
  EXPECT_EQ(indexes.indexedArchives(), 1u);
}

// The part ".x" begins with a dot; the refusal comes before even the first status text.
TEST_F(ContentLibraryTest, ARefusedSourceCallsNoHook) {
  EXPECT_EQ(velmor::FetchFile(c, hooks, "C:\\Quenlory\\.x\\a.jpg"), std::nullopt);
  EXPECT_TRUE(hooks.seen.empty());
}

}  // namespace
}  // namespace quenlory::testing
