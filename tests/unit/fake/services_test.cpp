// The other fake services, reached the way a program reaches them: through
// the Platform that FakeServices builds.
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "tests/support/memory_file_system.h"
#include "tests/unit/ui/case_name.h"

namespace quenlory::testing {
namespace {

using fake::Launch;
using fake::LaunchKind;
using fake::SettingWrite;
using platform::WindowStyle;

// The order of the members matters: services is built on files, and p refers into services.
// Destruction runs in reverse, so files outlives what was built on it.
class FakeServicesTest : public ::testing::Test {
 protected:
  MemoryFileSystem files;
  fake::FakeServices services{files};
  platform::Platform& p = services.platform;
};

// Compares addresses and not contents: the tests configure a fake through services and observe it
// through p, which works only if both reach the same object.
TEST_F(FakeServicesTest, PlatformHoldsTheFakesAndTheGivenFiles) {
  EXPECT_EQ(&p.files, &files);
  EXPECT_EQ(&p.toolkit.fileSystem(), &files);
  EXPECT_EQ(&p.toolkit, &services.toolkit);
}

// The log and the stored values are separate views: writes() keeps each call in order, while
// getSetting reads back the value under one key.
TEST_F(FakeServicesTest, SettingsWritesAreRecordedInOrder) {
  p.userSettings.saveSetting("Vesk", "Setting", "Nothing", "False");
  p.userSettings.saveSetting("Vesk", "Setting", "Visible", "False");
  EXPECT_EQ(services.userSettings.writes(), (std::vector<SettingWrite>{{"Vesk", "Setting", "Nothing", "False"},
                                                                       {"Vesk", "Setting", "Visible", "False"}}));
  EXPECT_EQ(p.userSettings.getSetting("Vesk", "Setting", "Visible"), "False");
}

// Application, section and key are compared as separate parts. Gluing them together would let
// "Main" plus "Key" match "MainKey" plus an empty key, or let a backslash in the application name
// pass for a section. A preset value is readable but does not count as a write.
TEST_F(FakeServicesTest, SettingNamesIgnoreCaseButNotEachOther) {
  services.userSettings.preset("zuq\\Orlendis", "Main", "Key", "1");
  EXPECT_EQ(p.userSettings.getSetting("ZUQ\\orlendis", "main", "KEY"), "1");
  EXPECT_EQ(p.userSettings.getSetting("zuq\\Orlendis", "MainKey", ""), std::nullopt);
  EXPECT_EQ(p.userSettings.getSetting("zuq", "Orlendis", "Main"), std::nullopt);
  EXPECT_TRUE(services.userSettings.writes().empty());
}

// A failed write is still logged, so a test can see that it was attempted even though nothing can
// be read back.
TEST_F(FakeServicesTest, FailingSettingsWritesStoreNothing) {
  services.userSettings.setWritesFail(true);
  EXPECT_FALSE(p.userSettings.saveSetting("Vesk", "Setting", "Nothing", "True"));
  EXPECT_EQ(p.userSettings.getSetting("Vesk", "Setting", "Nothing"), std::nullopt);
  EXPECT_EQ(services.userSettings.writes().size(), 1u);
}

// Without any configuration the launches succeed. The three kinds share one list, so their order
// across kinds is kept as well.
TEST_F(FakeServicesTest, LaunchesAreRecordedWithTheirStyle) {
  EXPECT_EQ(p.processes.programFolder(), "C:\\Quenlory");
  EXPECT_TRUE(p.processes.startProgram("C:\\Quenlory\\Vesk.exe", WindowStyle::MinimizedNoFocus));
  EXPECT_TRUE(p.processes.openDocument("Z:\\cd\\help.htm", WindowStyle::Normal));
  EXPECT_TRUE(p.processes.openFolder("C:\\Quenlory", WindowStyle::Maximized));
  EXPECT_EQ(services.processes.launches(),
            (std::vector<Launch>{{LaunchKind::Program, "C:\\Quenlory\\Vesk.exe", WindowStyle::MinimizedNoFocus},
                                 {LaunchKind::Document, "Z:\\cd\\help.htm", WindowStyle::Normal},
                                 {LaunchKind::Folder, "C:\\Quenlory", WindowStyle::Maximized}}));
}

// Once a list of existing programs is set, startProgram succeeds just for those, ignoring case. A
// result of false overrides the list, so even the listed program fails. Folders are not held to
// the list: "C:\\anything" opens once the result is true again.
TEST_F(FakeServicesTest, LaunchResultsAsConfigured) {
  services.processes.setExisting({"C:\\Quenlory\\Velmor.exe"});
  EXPECT_TRUE(p.processes.startProgram("c:\\quenlory\\VELMOR.EXE", WindowStyle::Normal));
  EXPECT_FALSE(p.processes.startProgram("C:\\Quenlory\\Vesk.exe", WindowStyle::Normal));
  services.processes.setResult(false);
  EXPECT_FALSE(p.processes.startProgram("C:\\Quenlory\\Velmor.exe", WindowStyle::Normal));
  services.processes.setResult(true);
  EXPECT_TRUE(p.processes.openFolder("C:\\anything", WindowStyle::Normal));
}

// The waits field is how often the callback passed to get is expected to run.
struct HttpCase : Case {
  std::string url;
  bool ok;
  long status;
  std::string body;
  int waits;
};

class FakeHttp : public FakeServicesTest, public ::testing::WithParamInterface<HttpCase> {};

// The same canned responses and limit are set up for every case, and the URL picks the one that
// answers.
TEST_P(FakeHttp, AnswersFromCannedResponses) {
  const HttpCase& c = GetParam();
  services.http.respondBody("http://host/a.jpg", "JPEG");
  // One byte over the limit of 10 set below, so this body is the smallest that must be refused.
  services.http.respondBody("http://host/big", std::string(11, 'x'));
  platform::HttpResult broken;
  broken.status = 500;
  broken.error = "HTTP 500";
  services.http.respond("https://host/broken", broken);
  platform::HttpLimits limits;
  limits.maxBytes = 10;
  int waits = 0;
  const platform::HttpResult r = p.http.get(c.url, limits, [&] { ++waits; });
  EXPECT_EQ(r.ok, c.ok);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.body, c.body);
  // An error text must be present exactly when the request failed.
  EXPECT_EQ(r.error.empty(), c.ok);
  EXPECT_EQ(waits, c.waits);
  // The request is recorded whatever its outcome, even for the ftp address that gets no answer.
  ASSERT_EQ(services.http.requests().size(), 1u);
  EXPECT_EQ(services.http.requests()[0].url, c.url);
}

// A body that is too large keeps its status of 200 but fails and comes back empty, so the status
// alone does not show success. An unknown address answers 404 after one wait. The ftp scheme is
// turned down before any waiting, with status 0.
INSTANTIATE_TEST_SUITE_P(Responses, FakeHttp,
                         ::testing::Values(HttpCase{{"canned"}, "http://host/a.jpg", true, 200, "JPEG", 1},
                                           HttpCase{{"canned failure"}, "https://host/broken", false, 500, "", 1},
                                           HttpCase{{"unknown"}, "http://host/none", false, 404, "", 1},
                                           HttpCase{{"too large"}, "http://host/big", false, 200, "", 1},
                                           HttpCase{{"other scheme"}, "ftp://host/a.jpg", false, 0, "", 0}),
                         CaseName());

// Setting a special folder to nullopt makes its lookup return no value, which is different from an
// empty path. Font names come back in the order they were given.
TEST_F(FakeServicesTest, SystemFoldersAsSet) {
  EXPECT_EQ(p.systemFolders.windowsFolder(), "C:\\windows");
  services.systemFolders.setSpecialFolder(platform::CSIDL_DESKTOP, std::nullopt);
  services.systemFolders.setSpecialFolder(platform::CSIDL_PROGRAMS, "C:\\menu");
  EXPECT_EQ(p.systemFolders.specialFolder(platform::CSIDL_DESKTOP), std::nullopt);
  EXPECT_EQ(p.systemFolders.specialFolder(platform::CSIDL_PROGRAMS), "C:\\menu");
  services.systemFolders.setFontNames({"a01", "Arial"});
  EXPECT_EQ(p.systemFolders.installedFontNames(), std::vector<std::string>({"a01", "Arial"}));
}

}  // namespace
}  // namespace quenlory::testing
