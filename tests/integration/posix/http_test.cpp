// Downloads with libcurl from a server the test runs on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/posix/curl_http.h"
#include "tests/integration/posix/local_http_server.h"

namespace quenlory::testing {
namespace {

using namespace std::chrono_literals;
using platform::HttpLimits;
using platform::posix::CurlHttpClient;

// Five times the fixture's limit of 1000 bytes, so it is refused unless a test raises the limit.
const std::string kBig(5000, 'b');
// Holds a NUL after the address. Read as a C string it would end there and look like a valid URL,
// so the test passes it with its full length.
constexpr char kNulUrl[] = "http://127.0.0.1\0.example/";

class HttpTest : public ::testing::Test {
 protected:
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
    // The total of 10 seconds is longer than the 5 second delay of /slow, so a test that wants a
    // time-out has to lower it.
    limits.connectTimeout = 2000ms;
    limits.totalTimeout = 10000ms;
    limits.maxBytes = 1000;
  }

  // Counts how often the client calls back while it waits.
  platform::HttpResult get(const std::string& url) {
    return client.get(url, limits, [this] { ++waits; });
  }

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
  // A body of exactly the limit, 5000 bytes, is still accepted.
  limits.maxBytes = kBig.size();
  EXPECT_EQ(get(server.url("/big")).body, kBig);
}

TEST_F(HttpTest, FailuresGiveNoBody) {
  struct Case {
    std::string url;
    long status;
  };
  // A failed result still carries the status that was received, even 200 for a body that is too
  // big. It is 0 when no request got an answer, as with other schemes, a missing scheme or the
  // embedded NUL.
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
    EXPECT_EQ(result.body, "");
    EXPECT_NE(result.error, "");
  }
}

TEST_F(HttpTest, TotalTimeOutEndsASlowTransferWhileTheCallerKeepsRunning) {
  // Ends long before the server sends its first byte, so the status is still 0. More than one wait
  // shows that the callback ran repeatedly and not just once.
  limits.totalTimeout = 300ms;
  const auto result = get(server.url("/slow"));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, 0);
  EXPECT_GT(waits, 1);
}

TEST_F(HttpTest, WhatTheWaitingCallbackThrowsReachesTheCaller) {
  // The callback throws while /slow is still holding back its answer, so the exception has to end
  // the transfer early.
  EXPECT_THROW(client.get(server.url("/slow"), limits, [] { throw std::runtime_error("stop"); }),
               std::runtime_error);
}

TEST(HttpConnect, RefusedConnectionIsAFailure) {
  std::string url;
  {
    // Borrows a port that was free a moment ago: leaving the block closes the listener, so
    // connecting to the URL is refused.
    LocalHttpServer closed({});
    url = closed.url("/body");
  }
  CurlHttpClient client;
  // The empty callback must be accepted as well.
  const auto result = client.get(url, HttpLimits{}, {});
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.error, "");
}

}  // namespace
}  // namespace quenlory::testing
