// A course page reaches only its course, in the courseware on the real
// window layer: a hostile index page against a web server on another port
// that records every request, in URL mode with the course's own server
// beside it; and the demo course's own pages, which still show their
// pictures and their style sheet.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "common/ini.h"
#include "platform/qt/navigation_gate_page.h"
#include "tests/gui/media/hostile_page.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/support/temp_folder.h"
#include "tests/support/web_server.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"
#include "velmor/shell/program_exit.h"

namespace quenlory::testing {
namespace {

constexpr int kPageTimeoutMs = 30000;
constexpr char kSecret[] = "the learner's own words";

class CoursePageReachTest : public ::testing::Test {
 protected:
  velmor::ProgramState& state() { return program->state; }
  bool visible(const ui::Window& w) const {
    const QWidget* widget = WidgetOf(w);
    return widget && widget->isVisible();
  }
  // The title's "open": the index window with its page.
  velmor::Form3& openIndex() {
    velmor::Form4& title = program->Form4.get();
    EXPECT_TRUE(title.startupCompleted());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window), kWaitTimeoutMs));
    EXPECT_TRUE(ClickMovieButton(title.Flash1, "open"));
    EXPECT_TRUE(WaitUntil([&] { return state().IndexWindowLoaded && visible(program->Form3->window); }));
    return program->Form3.get();
  }
  void leave() {
    velmor::BeginExit(*program);
    ASSERT_TRUE(WaitUntil([&] { return GuiRuntime().toolkit().endRequested(); }, 10000));
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
};

TEST_F(CoursePageReachTest, AHostileIndexPageReadsNothingAndNothingLeaves) {
  WebServer courseSite(QUENLORY_DEMO_CD, "/cd/");
  WebServer other(QUENLORY_DEMO_CD, "/");
  ASSERT_TRUE(courseSite.running() && other.running());
  common::WriteIni(course.files(), "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "URLPath", courseSite.url());
  const TempFolder outside;
  outside.write("secret.txt", kSecret);
  program = course.start();
  ASSERT_TRUE(state().MediaIsUrl);
  // The index page, enciphered as the course's pages are.
  const std::string plain = "C:\\Quenlory\\m1\\hostile.htm";
  ASSERT_TRUE(course.files().writeFile(
      plain, HostilePage(other.url(), courseSite.url(), "file://" + (outside / "secret.txt"), "../Images/wave.jpg")));
  velmor::CryptFile(*program, plain, "C:\\Quenlory\\m1\\Engindex.s", state().PagePassPhrase, true);
  course.files().deleteFile(plain);

  velmor::Form3& index = openIndex();
  // The page's last step: it goes to the other host with what it read.
  bool wentOn = false;
  auto* page = qobject_cast<qt::NavigationGatePage*>(WidgetAs<QWebEngineView>(index.WB1)->page());
  ASSERT_NE(page, nullptr);
  QObject::connect(page, &qt::NavigationGatePage::navigationRequested, page, [&](const QUrl& url) {
    if (url.path().endsWith(".dll")) wentOn = true;
  });
  QJsonObject found;
  WaitUntil(
      [&] {
        const std::optional<QVariant> answer = RunScript(index.WB1, "window.results || ''");
        if (answer) found = QJsonDocument::fromJson(answer->toString().toUtf8()).object();
        return !found.isEmpty();
      },
      kPageTimeoutMs);
  EXPECT_TRUE(WaitUntil([&] { return wentOn; }, kPageTimeoutMs)) << "the page never went on to the other host";
  QTest::qWait(1000);  // a request on its way to a host would arrive: none may
  for (const std::string& r : other.requests()) std::cout << "the other host heard: " << r.substr(0, 300) << "\n";
  ASSERT_FALSE(found.isEmpty()) << "the page's script did not finish";
  std::cout << "the page found: " << QJsonDocument(found).toJson(QJsonDocument::Compact).toStdString() << "\n";
  for (auto it = found.begin(); it != found.end(); ++it) {
    const std::string value = it.value().toVariant().toString().toStdString();
    EXPECT_EQ(value.find("root:"), std::string::npos) << it.key().toStdString();
    EXPECT_EQ(value.find(kSecret), std::string::npos) << it.key().toStdString();
  }
  EXPECT_GT(found["picture_own"].toInt(), 0) << "the course's own picture";
  EXPECT_EQ(found["picture_other"].toInt(), 0);
  EXPECT_EQ(found["popup"].toString(), "refused");
  EXPECT_EQ(found["socket"].toString(), "refused");

  // Then the page goes to a ".dll" address on the other host with what it
  // read: no movie of the course's, so a link like any other, which names
  // no lesson; the index stays.
  EXPECT_EQ(other.requests(), std::vector<std::string>{});
  EXPECT_EQ(courseSite.requests(), std::vector<std::string>{});
  EXPECT_TRUE(visible(index.window));
  EXPECT_FALSE(visible(program->Form1->window));
  EXPECT_EQ(state().PageCount, 0);
  leave();
}

// The course's own pages in their browsers: every picture and the style
// sheet arrive, and a word of a page still loads its card.
TEST_F(CoursePageReachTest, TheCoursesOwnPagesShowTheirPicturesAndStyleSheet) {
  program = course.start();
  velmor::Form3& index = openIndex();
  ASSERT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }, kPageTimeoutMs));
  ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kPageTimeoutMs));
  ASSERT_TRUE(ClickLink(index.WB1, "le1"));
  ASSERT_TRUE(WaitUntil([&] { return state().CurrentPage == 1 && visible(program->Form1->window); }, kPageTimeoutMs));
  velmor::Form1& lesson = program->Form1.get();
  // Every picture complete and drawn, and the sheet's background on the body.
  constexpr char kLook[] =
      "document.readyState == 'complete' && /oop\\.htm$/i.test(location.pathname) ? JSON.stringify({"
      "pictures: document.images.length,"
      "drawn: Array.from(document.images).filter(i => i.complete && i.naturalWidth > 0).length,"
      "background: getComputedStyle(document.body).backgroundColor}) : ''";
  QJsonObject look;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const std::optional<QVariant> answer = RunScript(lesson.WB1, kLook);
        if (answer) look = QJsonDocument::fromJson(answer->toString().toUtf8()).object();
        return !look.isEmpty() && look["pictures"].toInt() == look["drawn"].toInt();
      },
      kPageTimeoutMs))
      << QJsonDocument(look).toJson().toStdString();
  EXPECT_GT(look["pictures"].toInt(), 0);
  EXPECT_EQ(look["background"].toString(), "rgb(255, 253, 246)") << "lesson.css";
  ASSERT_TRUE(WaitUntil([&] { return lesson.lblStatus.caption.get().empty(); }, kPageTimeoutMs));
  leave();
}

}  // namespace
}  // namespace quenlory::testing
