// FetchFile's downloads through libcurl against an HTTP server on 127.0.0.1:
// the sizes it discards, a server that never answers and one that never
// stops, and window messages running while it waits.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "platform/posix/curl_http.h"
#include "platform/posix/posix_file_system.h"
#include "tests/integration/posix/local_http_server.h"
#include "tests/support/temp_folder.h"
#include "velmor/content/media_fetcher.h"
#include "velmor/content/temp_cache.h"
#include "velmor/session/program_paths.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace quenlory::testing {
namespace {

using namespace std::chrono_literals;

// A program in "C:\Quenlory" whose media root is the server, downloading
// through the real HTTP client with short limits.
class FetchDownloadTest : public ::testing::Test {
 protected:
  // The members are built in the order they are declared, so the drive folder exists before the
  // file system maps drive C to it, and the fakes get that same file system. A test class that
  // passes no answers gets a server with an empty table.
  explicit FetchDownloadTest(std::map<std::string, LocalHttpServer::Answer> answers = {})
      : server(std::move(answers)), files(platform::posix::DriveMap{drive.path()}), fakes(files) {
    drive.makeFolder("Quenlory");
    fakes.processes.setProgramFolder("C:\\Quenlory");
    velmor::InitPaths(program);
    auto& s = program.state;
    s.RealMode = true;
    s.MediaRoot = server.url("/course");
    s.MediaSeparator = "/";
    s.MediaIsUrl = true;
    s.LangFile = "Eng";
    // The total limit is what ends a wait on a silent server: 1500 ms, shorter than the connect
    // limit. The cap is 1u << 20, or 1048576 bytes, far above the few thousand that the size tests
    // serve.
    s.DownloadLimits = {.connectTimeout = 2000ms, .totalTimeout = 1500ms, .maxBytes = 1u << 20};
    velmor::PrepareTempFolder(program);
  }
  // Gives back the local path FetchFile returns, which names the cache file even when nothing was
  // written to it.
  std::string fetch(const std::string& below) { return velmor::FetchFile(program, server.url("/course" + below)); }

  LocalHttpServer server;
  TempFolder drive;
  platform::posix::PosixFileSystem files;
  fake::FakeServices fakes;
  platform::posix::CurlHttpClient http;
  // Files and HTTP are real here and the rest are fakes, so a test can post window messages and
  // count how often they are run.
  platform::Platform platform{files,         fakes.processes,     fakes.userSettings, http,
                              fakes.display, fakes.systemFolders, fakes.toolkit};
  velmor::Program program{platform};
};

class SizesServed : public FetchDownloadTest {
 protected:
  SizesServed()
      : FetchDownloadTest({{"/course/Images/3243.jpg", {LocalHttpServer::Ok(std::string(3243, 'a'))}},
                           {"/course/Images/1.jpg", {LocalHttpServer::Ok("a")}},
                           {"/course/Images/2.jpg", {LocalHttpServer::Ok("ab")}},
                           {"/course/Images/3244.jpg", {LocalHttpServer::Ok(std::string(3244, 'a'))}}}) {}
};

TEST_F(SizesServed, OnlyTheDiscardedSizesAreNotWritten) {
  // Each discarded size stands beside a neighbour that is kept (1 and 2, 3243 and 3244), so a rule
  // such as "smaller than" would fail here.
  const std::pair<const char*, bool> cases[] = {{"3243", false}, {"1", false}, {"2", true}, {"3244", true}};
  for (const auto& [size, written] : cases) {
    const std::string name = std::string(size) + ".jpg";
    EXPECT_EQ(fetch("/Images/" + name), "C:\\Quenlory\\Images\\" + name);
    EXPECT_EQ(drive.exists("Quenlory/Images/" + name), written) << size;
    if (written) {
      // The file's name is its size: "3244" must hold 3244 bytes.
      EXPECT_EQ(drive.read("Quenlory/Images/" + name).size(), std::stoul(size));
    }
  }
  fetch("/Images/missing.jpg");  // a 404
  EXPECT_FALSE(drive.exists("Quenlory/Images/missing.jpg"));
}

class NeverAnswers : public FetchDownloadTest {
 protected:
  // The hour's delay far outlasts the 1500 ms limit, so the reply cannot be what ends the fetch.
  NeverAnswers() : FetchDownloadTest({{"/course/Sounds/a.wav", {LocalHttpServer::Ok("riff"), 1h}}}) {}
};

TEST_F(NeverAnswers, TheTimeOutEndsTheFetchWhileWindowMessagesRun) {
  drive.write("Quenlory/Sounds/a.wav", "cached");
  // With this set the fetch asks the server although a copy is cached; the text "cached" then
  // shows whether the failed download touched it.
  program.state.AlwaysUpdate = true;
  bool busySeen = false;
  program.Form1.get();
  const int callsBefore = fakes.toolkit.processPendingMessagesCalls();
  // Runs only when the fetch lets messages through, so it reads Busy from inside the wait; if none
  // ran, busySeen would stay false.
  fakes.toolkit.post([&] { busySeen = program.state.Busy; });
  const auto started = std::chrono::steady_clock::now();
  fetch("/Sounds/a.wav");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  EXPECT_TRUE(busySeen);
  // 1500 ms at 20 ms a turn is about 75 calls; asking for more than 10 leaves room for a slow
  // machine.
  EXPECT_GT(fakes.toolkit.processPendingMessagesCalls() - callsBefore, 10) << "about every 20 ms";
  EXPECT_FALSE(program.state.Busy);
  EXPECT_EQ(drive.read("Quenlory/Sounds/a.wav"), "cached");
}

class EndlessBody : public FetchDownloadTest {
 protected:
  // The header gives no Content-Length, so the size is known only by counting what arrives.
  EndlessBody()
      : FetchDownloadTest(
            {{"/course/Images/big.jpg", {"HTTP/1.0 200 OK\r\nContent-Type: image/jpeg\r\n\r\n", 0ms, true}}}) {}
};

TEST_F(EndlessBody, TheSizeCapEndsItAndNothingIsWritten) {
  drive.write("Quenlory/Images/big.jpg", "cached");
  program.state.AlwaysUpdate = true;
  fetch("/Images/big.jpg");
  EXPECT_EQ(drive.read("Quenlory/Images/big.jpg"), "cached");
  EXPECT_FALSE(program.state.Busy);
}

// The names in a host folder.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The program ending while a word's picture waits on a server that never
// answers: the fetch ends at once, the cached copy stays, nothing half-made
// is left, and the word's other files are not asked for.
class CancelledWhileWaiting : public FetchDownloadTest {
 protected:
  // The sound would be answered at once, so its absence later comes from the cancelling and not
  // from a failed request.
  CancelledWhileWaiting()
      : FetchDownloadTest({{"/course/Images/w.jpg", LocalHttpServer::Silent()},
                           {"/course/Sounds/w.wav", {LocalHttpServer::Ok("riff")}}}) {}
};

TEST_F(CancelledWhileWaiting, TheFetchEndsAndLeavesTheCacheAsItWas) {
  // Limits far above the 2 s allowed below, so no time-out can pass for the cancelling.
  program.state.DownloadLimits = {.connectTimeout = 15000ms, .totalTimeout = 120000ms, .maxBytes = 1u << 20};
  program.state.AlwaysUpdate = true;
  drive.write("Quenlory/Images/w.jpg", "cached");
  const auto imagesBefore = Names(drive / "Quenlory/Images");
  // The end request, once the server has the picture's request: a window
  // message that the fetch's waiting runs.
  std::function<void()> endOnceAsked = [&] {
    // Until the request arrives it posts itself again, to be tried at a later turn of the wait. It
    // refers to itself by reference, so the variable must outlive the fetches.
    if (server.requested().empty())
      fakes.toolkit.post(endOnceAsked);
    else
      http.cancelAll();
  };
  fakes.toolkit.post(endOnceAsked);
  const auto started = std::chrono::steady_clock::now();
  fetch("/Images/w.jpg");
  // Starts after cancelAll has run, and must still send no request.
  fetch("/Sounds/w.wav");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  EXPECT_FALSE(program.state.Busy);
  EXPECT_EQ(drive.read("Quenlory/Images/w.jpg"), "cached");
  EXPECT_EQ(Names(drive / "Quenlory/Images"), imagesBefore);
  EXPECT_FALSE(drive.exists("Quenlory/Sounds/w.wav"));
  EXPECT_EQ(server.requested(), std::vector<std::string>{"/course/Images/w.jpg"});
}

}  // namespace
}  // namespace quenlory::testing
