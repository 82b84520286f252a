// The web engine's guard on a page's reach: a hostile page in a browser
// whose handler lets every navigation through, against two web servers on
// 127.0.0.1, one of them the page's site and one another host.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "platform/qt/page_reach_guard.h"
#include "tests/gui/media/hostile_page.h"
#include "tests/gui/media/media_fixture.h"
#include "tests/support/web_server.h"

namespace quenlory::testing {
namespace {

constexpr char kSecret[] = "the learner's own words";

// A web server on 127.0.0.1 that answers every request with a redirect to
// `target`, and counts what it answered.
class RedirectServer {
 public:
  explicit RedirectServer(std::string target) : target_(std::move(target)) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~RedirectServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) ::close(socket_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int answered() const { return answered_; }

 private:
  void serve() {
    while (!stop_) {
      pollfd waiting{socket_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[1024];
      ssize_t got = 0;
      while (request.find("\r\n\r\n") == std::string::npos && (got = ::recv(client, buffer, sizeof buffer, 0)) > 0)
        request.append(buffer, static_cast<std::size_t>(got));
      const std::string answer = "HTTP/1.1 302 Found\r\nLocation: " + target_ +
                                 "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(client);
      ++answered_;
    }
  }

  std::string target_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> answered_{0};
  std::thread thread_;
};

class PageReachTest : public MediaTest {
 protected:
  PageReachTest() {
    driveC.write("secret.txt", kSecret);
    std::filesystem::create_symlink(driveC / "secret.txt", driveC / "media/pages/link.txt");
    QWebEngineProfile::defaultProfile()->setDownloadPath(QString::fromStdString(downloads.path()));
  }

  // What the page's script found, once it has finished.
  QJsonObject results(ui::Browser& wb) {
    QJsonObject found;
    WaitUntil([&] {
      bool answered = false;
      widgetOf<QWebEngineView>(wb)->page()->runJavaScript("window.results || ''", [&](const QVariant& v) {
        found = QJsonDocument::fromJson(v.toString().toUtf8()).object();
        answered = true;
      });
      WaitUntil([&] { return answered; });
      return !found.isEmpty();
    });
    return found;
  }

  WebServer site{QUENLORY_GUI_TEST_DATA, "/"};
  WebServer other{QUENLORY_GUI_TEST_DATA, "/"};
  TempFolder downloads;
};

TEST_F(PageReachTest, AHostilePageReadsNothingAndNothingLeaves) {
  ASSERT_TRUE(site.running() && other.running());
  qt::SetPageReach({.folders = {"C:\\media"}, .sites = {site.url()}}, files);
  driveC.write("media/pages/hostile.htm",
               HostilePage(other.url(), site.url(), "file://" + (driveC / "secret.txt"), "../picture.jpg"));
  ui::Browser& wb = addBrowser("WB1", 0, 0, 400, 300);
  std::vector<std::string> asked;
  bool loadEnded = false;
  // As the movie-file rule once did for every ".dll" address: let it go.
  wb.onBeforeNavigate2 = [&](const std::string& url, bool& cancel) {
    asked.push_back(url);
    cancel = false;
  };
  wb.onDownloadComplete = [&] { loadEnded = true; };
  wb.navigate2("C:\\media\\pages\\hostile.htm");

  const QJsonObject found = results(wb);
  for (const std::string& r : other.requests()) std::cout << "the other host heard: " << r << "\n";
  ASSERT_FALSE(found.isEmpty()) << "the page's script did not finish";
  std::cout << "the page found: " << QJsonDocument(found).toJson(QJsonDocument::Compact).toStdString() << "\n";
  for (auto it = found.begin(); it != found.end(); ++it) {
    const std::string key = it.key().toStdString();
    const std::string value = it.value().toVariant().toString().toStdString();
    EXPECT_EQ(value.find("root:"), std::string::npos) << key;
    EXPECT_EQ(value.find(kSecret), std::string::npos) << key;
    if (key.starts_with("picture_")) continue;
    EXPECT_TRUE(value == "refused" || value == "empty") << key << ": " << value;
  }
  // The course's own picture shows; a local page reaches no web address,
  // not even its site's.
  EXPECT_GT(found["picture_own"].toInt(), 0);
  EXPECT_EQ(found["picture_site"].toInt(), 0);
  EXPECT_EQ(found["picture_other"].toInt(), 0);

  // The ".dll" address with what the page read is asked about, let through
  // by the handler, and refused by the engine all the same.
  ASSERT_TRUE(WaitUntil([&] { return asked.size() == 2 && loadEnded; }));
  EXPECT_TRUE(asked[1].starts_with(other.url() + "x.dll?d=")) << asked[1];
  QTest::qWait(1000);  // a request on its way to a host would arrive: none may
  EXPECT_EQ(other.requests(), std::vector<std::string>{});
  EXPECT_EQ(site.requests(), std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::is_empty(downloads.path())) << "a download reached the disk";
}

// A page of the site shows the site's pictures, and still not another
// host's.
TEST_F(PageReachTest, APageOfTheSiteReachesItsSite) {
  TempFolder served;
  std::filesystem::copy_file(std::string(QUENLORY_GUI_TEST_DATA) + "/picture.jpg", served / "picture.jpg");
  served.write("site.htm", "<html><body><img id=own src=\"picture.jpg\"><img id=other src=\"" + other.url() +
                               "picture.jpg\"></body></html>");
  WebServer courseSite(served.path(), "/cd/");
  ASSERT_TRUE(courseSite.running() && other.running());
  qt::SetPageReach({.folders = {"C:\\media"}, .sites = {courseSite.url()}}, files);
  ui::Browser& wb = addBrowser("WB1", 0, 0, 400, 300);
  std::vector<std::string> documents;
  wb.onDocumentComplete = [&](const std::string& url) { documents.push_back(url); };
  wb.navigate2(courseSite.url() + "site.htm");
  ASSERT_TRUE(WaitUntil([&] { return !documents.empty(); }));
  QVariant widths;
  bool answered = false;
  widgetOf<QWebEngineView>(wb)->page()->runJavaScript(
      "[document.getElementById('own').naturalWidth, document.getElementById('other').naturalWidth]",
      [&](const QVariant& v) {
        widths = v;
        answered = true;
      });
  ASSERT_TRUE(WaitUntil([&] { return answered; }));
  ASSERT_EQ(widths.toList().size(), 2);
  EXPECT_GT(widths.toList()[0].toInt(), 0);
  EXPECT_EQ(widths.toList()[1].toInt(), 0);
  EXPECT_EQ(courseSite.requests(), (std::vector<std::string>{"GET /cd/site.htm 200", "GET /cd/picture.jpg 200"}));
  EXPECT_EQ(other.requests(), std::vector<std::string>{});
}

// A server in reach that sends the page on to another host: the redirect
// goes nowhere, and no request for it leaves. Each load is a new chance for
// the request to slip out before it is refused, so there are several.
TEST_F(PageReachTest, ARedirectOutOfReachIsRefused) {
  constexpr int kLoads = 6;
  ASSERT_TRUE(other.running());
  RedirectServer away(other.url() + "page.htm");
  qt::SetPageReach({.folders = {"C:\\media"}, .sites = {away.url()}}, files);
  ui::Browser& wb = addBrowser("WB1", 0, 0, 400, 300);
  std::vector<std::string> events;
  wb.onDownloadComplete = [&] { events.push_back("download"); };
  wb.onDocumentComplete = [&](const std::string& url) { events.push_back("document " + url); };
  for (int load = 0; load < kLoads; ++load) {
    const std::size_t before = events.size();
    wb.navigate2(away.url() + "go" + std::to_string(load));
    // The load let through ends, as a failed one.
    ASSERT_TRUE(WaitUntil([&] { return events.size() > before; })) << load;
  }
  QTest::qWait(300);  // a document, or a request to the other host, would follow: none may
  EXPECT_GE(away.answered(), kLoads);
  EXPECT_EQ(events, std::vector<std::string>(kLoads, "download"));
  EXPECT_EQ(other.requests(), std::vector<std::string>{});
}

// A page of the site whose frames come from a server in reach that sends
// each on to another host: no frame reaches it.
TEST_F(PageReachTest, AFramesRedirectOutOfReachIsRefused) {
  constexpr int kFrames = 6;
  RedirectServer away(other.url() + "page.htm");
  std::string frames;
  for (int frame = 0; frame < kFrames; ++frame)
    frames += "<iframe src=\"" + away.url() + "frame" + std::to_string(frame) + "\"></iframe>";
  TempFolder served;
  served.write("site.htm", "<html><body>" + frames + "</body></html>");
  WebServer courseSite(served.path(), "/cd/");
  ASSERT_TRUE(courseSite.running() && other.running());
  qt::SetPageReach({.folders = {"C:\\media"}, .sites = {courseSite.url(), away.url()}}, files);
  ui::Browser& wb = addBrowser("WB1", 0, 0, 400, 300);
  wb.navigate2(courseSite.url() + "site.htm");
  ASSERT_TRUE(WaitUntil([&] { return away.answered() >= kFrames; })) << away.answered();
  QTest::qWait(300);  // a request to the other host would arrive: none may
  EXPECT_EQ(other.requests(), std::vector<std::string>{});
}

// Every permission a page asks for is denied at once: no prompt waits.
TEST_F(PageReachTest, APageIsDeniedEveryPermission) {
  qt::SetPageReach({.folders = {"C:\\media"}}, files);
  driveC.write("media/pages/asks.htm", R"html(<html><body><script>
const r = {};
const asked = [
  navigator.mediaDevices.getUserMedia({audio: true, video: true}).then(() => "granted", e => "denied")
      .then(v => { r.camera = v; }),
  new Promise(done => navigator.geolocation.getCurrentPosition(() => done("granted"), () => done("denied")))
      .then(v => { r.location = v; }),
  Notification.requestPermission().then(v => { r.notifications = v == "granted" ? "granted" : "denied"; }),
  navigator.clipboard.readText().then(() => "granted", () => "denied").then(v => { r.clipboard = v; }),
];
Promise.all(asked).then(() => { window.results = JSON.stringify(r); });
</script></body></html>)html");
  ui::Browser& wb = addBrowser("WB1", 0, 0, 400, 300);
  wb.navigate2("C:\\media\\pages\\asks.htm");
  const QJsonObject found = results(wb);
  ASSERT_FALSE(found.isEmpty()) << "a permission is still waiting";
  for (const char* what : {"camera", "location", "notifications", "clipboard"})
    EXPECT_EQ(found[what].toString(), "denied") << what;
}

TEST_F(PageReachTest, BeforeAnyReachIsToldNothingLoads) {
  qt::SetPageReach({}, files);
  ui::Browser& wb = addBrowser("WB1", 0, 0, 400, 300);
  std::vector<std::string> events;
  wb.onDownloadComplete = [&] { events.push_back("download"); };
  wb.onDocumentComplete = [&](const std::string& url) { events.push_back("document " + url); };
  wb.navigate2("C:\\media\\pages\\page1.htm");
  ASSERT_TRUE(WaitUntil([&] { return !events.empty(); }));
  QTest::qWait(200);  // a document would follow its download: none may
  EXPECT_EQ(events, std::vector<std::string>{"download"});
}

struct UrlCase {
  const char* url;
  bool inReach;
};

TEST_F(PageReachTest, FilesAreInReachByWhereTheirLinksLead) {
  std::filesystem::create_symlink("/etc", driveC / "media/etc");
  qt::SetPageReach({.folders = {"C:\\media\\pages"}, .sites = {"http://127.0.0.1:8080/cd/"}}, files);
  const std::string pages = driveC / "media/pages";
  const UrlCase cases[] = {
      {"file://PAGES/page1.htm", true},
      {"file://PAGES", true},
      {"file://PAGES/../pages/word1.htm", true},
      {"file://PAGES/link.txt", false},  // a link out of the folder
      {"file://PAGES/../etc/passwd", false},
      {"file://PAGES/missing.htm", false},
      {"file://PAGES/../picture.jpg", false},
      {"file:///etc/passwd", false},
      {"file://server/share/page1.htm", false},
      {"http://127.0.0.1:8080/other/x.dll", true},
      {"ws://127.0.0.1:8080/socket", true},
      {"http://127.0.0.1:8081/cd/x.dll", false},
      {"https://127.0.0.1:8080/cd/", false},
      {"data:text/plain,x", true},
      {"about:blank", true},
      {"qrc:/page.htm", false},
      {"ftp://127.0.0.1:8080/cd/", false},
  };
  for (const UrlCase& c : cases) {
    std::string url = c.url;
    if (const std::size_t at = url.find("PAGES"); at != std::string::npos) url.replace(at, 5, pages);
    EXPECT_EQ(qt::InPageReach(QUrl(QString::fromStdString(url))), c.inReach) << url;
  }
}

}  // namespace
}  // namespace quenlory::testing
