// Downloads with libcurl from a server the test runs on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/curl_http.h"
#include "tests/integration/posix/local_http_server.h"
#include "tests/support/wait_until.h"

namespace quenlory::testing {
namespace {

using namespace std::chrono_literals;
using platform::HttpLimits;
using platform::posix::CurlHttpClient;

// Five times the fixture's 1000-byte limit, so the two paths that send it overrun unless a test
// raises maxBytes.
const std::string kBig(5000, 'b');
constexpr char kNulUrl[] = "http://127.0.0.1\0.example/";

class HttpTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a limit changed in one test, the waits
  // counted and the paths requested don't carry over to the next.
  HttpTest()
      : server({
            {"/body", {LocalHttpServer::Ok("the body\r\n\x01\xFF"), 0ms}},
            {"/empty", {LocalHttpServer::Ok(""), 0ms}},
            {"/redirect", {"HTTP/1.0 302 Found\r\nLocation: /body\r\n\r\n", 0ms}},
            {"/redirect-file", {"HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", 0ms}},
            {"/loop", {"HTTP/1.0 302 Found\r\nLocation: /loop\r\n\r\n", 0ms}},
            {"/error", {"HTTP/1.0 500 Internal Server Error\r\nContent-Length: 4\r\n\r\noops", 0ms}},
            {"/slow", {LocalHttpServer::Ok("late"), 5000ms}},
            {"/big", {LocalHttpServer::Ok(kBig), 0ms}},
            // No length announced: the body ends when the connection does.
            {"/big-unannounced", {"HTTP/1.0 200 OK\r\n\r\n" + kBig, 0ms}},
            // Announces more than it sends: the announcement alone is refused.
            {"/big-announced", {"HTTP/1.0 200 OK\r\nContent-Length: 1000000000\r\n\r\nabc", 0ms}},
        }) {
    limits.connectTimeout = 2000ms;
    // Longer than the 5000 ms that /slow waits: a test that wants a time-out there has to lower
    // this first.
    limits.totalTimeout = 10000ms;
    limits.maxBytes = 1000;
  }

  platform::HttpResult get(const std::string& url) {
    return client.get(url, limits, [this] { ++waits; });
  }

  // Declared before the client, so it is destroyed after it: the client is gone by the time the
  // server stops.
  LocalHttpServer server;
  CurlHttpClient client;
  HttpLimits limits;
  int waits = 0;
};

TEST_F(HttpTest, DownloadsWholeBodies) {
  struct Case {
    std::string path;
    std::string body;
  };
  // The redirect must end with the status and body of its target, not its own 302. The control
  // byte and the 0xFF show that a body comes back byte for byte, with no line-end or text
  // conversion.
  const std::vector<Case> cases = {
      {"/body", "the body\r\n\x01\xFF"},
      {"/redirect", "the body\r\n\x01\xFF"},
      {"/empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto result = get(server.url(c.path));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, c.body);
  }
  // The limit is inclusive: 5000 bytes pass when maxBytes is 5000, while the same body fails under
  // the limit of 1000.
  limits.maxBytes = kBig.size();
  EXPECT_EQ(get(server.url("/big")).body, kBig);
}

TEST_F(HttpTest, FailuresGiveNoBody) {
  struct Case {
    std::string url;
    // The last status received, kept although the download failed; 0 when no HTTP response came at
    // all. An oversized body therefore still reports 200, and a refused redirect its 302.
    long status;
  };
  const std::vector<Case> cases = {
      {server.url("/missing"), 404},
      {server.url("/error"), 500},
      {server.url("/redirect-file"), 302},  // only http and https are followed
      {server.url("/loop"), 302},
      {server.url("/big"), 200},
      {server.url("/big-unannounced"), 200},
      {server.url("/big-announced"), 200},
      {"file:///etc/passwd", 0},
      {"ftp://127.0.0.1/x", 0},
      {"127.0.0.1/body", 0},
      {std::string(kNulUrl, sizeof kNulUrl - 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto result = get(c.url);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, c.status);
    // For /big-unannounced the overrun can show only once body bytes have arrived, so what was
    // already received has to be dropped.
    EXPECT_EQ(result.body, "");
    EXPECT_NE(result.error, "");
  }
}

TEST_F(HttpTest, TotalTimeOutEndsASlowTransferWhileTheCallerKeepsRunning) {
  // Far below the server's 5000 ms delay, so the time-out comes before the first response byte and
  // the status stays 0.
  limits.totalTimeout = 300ms;
  const auto result = get(server.url("/slow"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, 0);
  // More than one call means the callback runs repeatedly during the wait, not just once at the
  // start.
  EXPECT_GT(waits, 1);
}

TEST_F(HttpTest, WhatTheWaitingCallbackThrowsReachesTheCaller) {
  // Calls the client directly because the fixture's get() brings its own callback. The path is
  // slow so that there is a wait in which the callback can run.
  EXPECT_THROW(client.get(server.url("/slow"), limits, [] { throw std::runtime_error("stop"); }), std::runtime_error);
}

// A server that accepts and never answers, and one that answers a byte a
// second: the two waits that only their time-outs, minutes away, would end.
class CancelledDownload : public ::testing::TestWithParam<std::string> {
 protected:
  // At a byte a second, the 1000-byte body alone takes over 16 minutes, well past the 120 s total
  // limit, so neither path can complete by itself.
  CancelledDownload()
      : server({{"/silent", LocalHttpServer::Silent()},
                {"/trickle", LocalHttpServer::Trickle(LocalHttpServer::Ok(std::string(1000, 't')))}}) {
    limits.connectTimeout = 15000ms;
    limits.totalTimeout = 120000ms;
  }
  // Waits until the server has been asked for the path, so that the
  // cancellation meets a transfer under way, not one about to start.
  void waitForRequest(const std::string& path) const {
    // A failed expectation doesn't stop the calling thread, which goes on to cancel; the download
    // on the main thread then ends without waiting for its time-out.
    EXPECT_TRUE(WaitUntil([&] {
      const std::vector<std::string> asked = server.requested();
      return std::find(asked.begin(), asked.end(), path) != asked.end();
    })) << path
        << " was never asked for";
  }

  LocalHttpServer server;
  CurlHttpClient client;
  HttpLimits limits;
};

// Far below the time-outs; a cancellation is seen within 100 ms.
constexpr auto kEndsWithin = 2s;

TEST_P(CancelledDownload, EndsSoonWhenCancelledWhileWaiting) {
  const std::string path = GetParam();
  bool cancelled = false;
  std::chrono::steady_clock::time_point cancelledAt;
  const auto result = client.get(server.url(path), limits, [&] {
    // The callback may run before the request has reached the server, and again after the
    // cancellation. The flag keeps cancelledAt at the first cancel, from which the delay is
    // measured.
    if (cancelled || server.requested().empty()) return;
    cancelled = true;
    cancelledAt = std::chrono::steady_clock::now();
    client.cancelAll();
  });
  // Without a cancellation, cancelledAt would still be the clock's epoch and the comparison below
  // would mean nothing.
  ASSERT_TRUE(cancelled);
  EXPECT_LT(std::chrono::steady_clock::now() - cancelledAt, kEndsWithin);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.body, "");
  EXPECT_EQ(result.error, "the download was cancelled");
}

TEST_P(CancelledDownload, EndsSoonWhenCancelledFromAnotherThread) {
  const std::string path = GetParam();
  std::chrono::steady_clock::time_point cancelledAt;
  // As a signal handler would: outside the transfer's own calls, and with
  // no waiting callback to see it.
  std::thread canceller([&] {
    waitForRequest(path);
    cancelledAt = std::chrono::steady_clock::now();
    client.cancelAll();
  });
  const auto result = client.get(server.url(path), limits, {});
  // Taken before join(), so the time the other thread needs to finish isn't counted. cancelledAt
  // is read after join(), which makes that thread's write visible here.
  const auto ended = std::chrono::steady_clock::now();
  canceller.join();
  EXPECT_LT(ended - cancelledAt, kEndsWithin);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "the download was cancelled");
}

TEST_P(CancelledDownload, EveryLaterDownloadFailsWithoutAsking) {
  // Cancellation outlasts the transfers under way: with none running yet, it still makes the next
  // get() fail, before any request reaches the server.
  client.cancelAll();
  const auto started = std::chrono::steady_clock::now();
  const auto result = client.get(server.url(GetParam()), limits, {});
  EXPECT_LT(std::chrono::steady_clock::now() - started, kEndsWithin);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "the download was cancelled");
  EXPECT_TRUE(server.requested().empty());
}

// Test names may not contain a slash, so "/silent" becomes "silent".
INSTANTIATE_TEST_SUITE_P(SlowServers, CancelledDownload, ::testing::Values("/silent", "/trickle"),
                         [](const ::testing::TestParamInfo<std::string>& path) { return path.param.substr(1); });

TEST(HttpConnect, RefusedConnectionIsAFailure) {
  std::string url;
  {
    // Listening and then closing gives a real port number that nothing listens on any more, so the
    // connection is refused at once instead of timing out.
    LocalHttpServer closed({});
    url = closed.url("/body");
  }
  CurlHttpClient client;
  const auto result = client.get(url, HttpLimits{}, {});
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.error, "");
}

}  // namespace
}  // namespace quenlory::testing
