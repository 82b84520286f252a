// The toolbar's print on the real window layer, in each way a course
// reaches its learners: its installed folder, its CD folder on a web server
// ("URLPath" a web address), and the archives of "Data" ("RealMode" false).
// Each print becomes a PDF file (QUENLORY_PRINT_TO_PDF).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/ini.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/gui/velmor/lesson_walk.h"
#include "tests/support/web_server.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

enum class MediaMode { Folder, Url, Pack };

class PrintModesTest : public LessonWalkTest, public ::testing::WithParamInterface<MediaMode> {
 protected:
  void setting(const char* key, const std::string& value) {
    common::WriteIni(course.files(), "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", key, value);
  }
  // The text of the first printed PDF, once it is written.
  std::optional<std::string> printedText() {
    const std::string pdf = course.pdfs() / "page-1.pdf";
    if (!WaitUntil([&] { return std::filesystem::exists(pdf); })) return std::nullopt;
    const std::string text = course.pdfs() / "page-1.txt";
    if (std::system(("pdftotext '" + pdf + "' '" + text + "'").c_str()) != 0) return std::nullopt;
    return course.pdfs().read("page-1.txt");
  }
};

TEST_P(PrintModesTest, ThePageOnShowIsPrintedInEveryMediaMode) {
  std::optional<WebServer> server;
  if (GetParam() == MediaMode::Url) {
    // Only the index page stays installed: lesson pages come from the server.
    for (const auto& entry : std::filesystem::directory_iterator(course.hostPath("M1")))
      if (entry.path().filename() != "Engindex.s") std::filesystem::remove(entry.path());
    server.emplace(QUENLORY_DEMO_CD, "/cd/");
    ASSERT_TRUE(server->running());
    setting("URLPath", server->url());
  } else if (GetParam() == MediaMode::Pack) {
    setting("RealMode", "false");
  }
  program = course.start();
  ASSERT_EQ(state().MediaIsUrl, GetParam() == MediaMode::Url);
  ASSERT_EQ(state().RealMode, GetParam() != MediaMode::Pack);
  ASSERT_TRUE(program->Form4->startupCompleted());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(program->Form4->window), kWaitTimeoutMs));
  openSecondPage("le1");
  // The displayed page's cleanup, which would take the printed copy too.
  ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, 5000));
  velmor::Form1& lesson = this->lesson();
  // A message box in place of the print is read and closed, as a learner would.
  std::vector<std::string> messages;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&messages] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages.push_back(box->text().toStdString());
      box->close();
    }
  });
  closer.start(200);

  ASSERT_TRUE(ClickMovieButton(lesson.F1, "print"));

  const std::optional<std::string> text = printedText();
  closer.stop();
  EXPECT_EQ(messages, std::vector<std::string>{});
  ASSERT_TRUE(text.has_value()) << "no PDF printed";
  EXPECT_FALSE(text->empty());
  if (server) {
    // Every address joins the URLPath and the media path with one slash.
    const std::vector<std::string> asked = server->requests();
    ASSERT_FALSE(asked.empty());
    for (const std::string& r : asked) {
      EXPECT_EQ(r.find("//"), std::string::npos) << r;
      EXPECT_EQ(r.substr(r.size() - 3), "200") << r;
    }
  }
  ASSERT_TRUE(ClickMovieButton(lesson.F1, "close"));
  ASSERT_TRUE(WaitUntil([&] { return GuiRuntime().toolkit().endRequested(); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Modes, PrintModesTest, ::testing::Values(MediaMode::Folder, MediaMode::Url, MediaMode::Pack),
                         [](const ::testing::TestParamInfo<MediaMode>& p) {
                           return p.param == MediaMode::Folder ? "Folder" : p.param == MediaMode::Url ? "Url" : "Pack";
                         });

}  // namespace
}  // namespace quenlory::testing
