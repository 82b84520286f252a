// The two other ways a course reaches its learners, on the real window
// layer: its CD folder served unchanged by a web server ("URLPath" a web
// address), and everything from the archives in "Data" ("RealMode" false).
// The learner's road is the same: the index, a lesson, its pages.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "common/ini.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/support/web_server.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

class HostedCourseTest : public ::testing::Test {
 protected:
  HostedCourseTest() {
    // The installed copy keeps only its index page: every lesson page, and
    // the word's picture and word file, must come from the media location
    // (the lessons' sounds are never installed).
    for (const auto& entry : std::filesystem::directory_iterator(course.hostPath("M1"))) {
      if (entry.path().filename() != "Engindex.s") std::filesystem::remove(entry.path());
    }
    for (const char* installed : {"Images/marhaban.jpg", "Exp/marhaban"})
      std::filesystem::remove(course.hostPath(installed));
  }
  void setting(const char* key, const std::string& value) {
    common::WriteIni(course.files(), "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", key, value);
  }
  bool visible(const ui::Window& w) const {
    const QWidget* widget = WidgetOf(w);
    return widget && widget->isVisible();
  }
  velmor::ProgramState& state() { return program->state; }
  // The file name of page i's media path ("l1p1.s").
  std::string pageName(int i) {
    const std::string& path = state().PagePaths[static_cast<std::size_t>(i)];
    return path.substr(path.find_last_of("\\/") + 1);
  }

  // The title's "open", a lesson link, and the lesson paged through to its
  // end, with a click on the word "marhaban" of its second page (the card's
  // picture and the sound, both as fetched); the pages shown, by their titles.
  std::vector<QString> walkLessonOne() {
    std::vector<QString> titles;
    velmor::Form4& title = program->Form4.get();
    EXPECT_TRUE(title.startupCompleted());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
    EXPECT_TRUE(ClickMovieButton(title.Flash1, "open"));
    EXPECT_TRUE(WaitUntil([&] { return state().IndexWindowLoaded && visible(program->Form3->window); }));
    velmor::Form3& index = program->Form3.get();
    EXPECT_TRUE(WaitUntil([&] { return !PageTitle(index.WB1).isEmpty(); }));
    EXPECT_TRUE(ClickLink(index.WB1, "le1"));
    EXPECT_TRUE(WaitUntil([&] { return state().CurrentPage == 1 && visible(program->Form1->window); }));
    velmor::Form1& lesson = program->Form1.get();
    const int pages = state().PageCount;
    EXPECT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) {
        EXPECT_TRUE(ClickMovieButton(lesson.F1, "left"));
        EXPECT_TRUE(WaitUntil([&] { return state().CurrentPage == page; }));
      }
      // The page's own title, once its body has arrived.
      QString shown;
      EXPECT_TRUE(WaitUntil([&] {
        shown = PageTitle(lesson.WB1);
        return !shown.isEmpty() && (titles.empty() || shown != titles.back());
      })) << "page "
          << page;
      titles.push_back(shown);
      EXPECT_TRUE(WaitUntil([&] { return lesson.lblStatus.caption.get().empty(); }));
      // The deciphered page goes 300 ms after the browser has read it; a
      // step before that would have the next page deleted by this one's
      // cleanup, as a learner's very quick second click would.
      EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, 5000));
      if (page == 2) clickWord(lesson);
    }
    return titles;
  }
  void clickWord(velmor::Form1& lesson) {
    ASSERT_TRUE(ClickLink(lesson.WB1, "marhaban"));
    ASSERT_TRUE(WaitUntil([&] { return !lesson.Label2.caption.get().empty(); })) << "no word card";
    const std::string picture = lesson.Image1.picture.get();
    EXPECT_TRUE(picture.ends_with("\\Images\\marhaban.jpg")) << picture;
    EXPECT_TRUE(course.files().fileExists(picture)) << picture;
    const std::string sound = lesson.mp1.fileName();
    EXPECT_TRUE(sound.ends_with("\\Sounds\\marhaban.wav")) << sound;
    EXPECT_TRUE(course.files().fileExists(sound)) << sound;
    wordPicture = picture;
    wordSound = sound;
  }
  // The toolbar's "close", to the end of the program.
  void leave() {
    ASSERT_TRUE(ClickMovieButton(program->Form1->F1, "close"));
    ASSERT_TRUE(WaitUntil([&] { return GuiRuntime().toolkit().endRequested(); }, 10000));
  }

  InstalledCourse course;
  std::unique_ptr<velmor::Program> program;
  std::string wordPicture, wordSound;  // where the card's picture and sound were
};

TEST_F(HostedCourseTest, ACourseServedByAWebServerIsDownloadedPageByPage) {
  WebServer server(QUENLORY_DEMO_CD, "/cd/");
  ASSERT_TRUE(server.running());
  std::cout << "serving " << server.url() << " with " << server.name() << "\n";
  setting("URLPath", server.url());
  program = course.start();
  ASSERT_EQ(state().MediaRoot, server.url());
  ASSERT_TRUE(state().MediaIsUrl);

  const std::vector<QString> titles = walkLessonOne();
  EXPECT_EQ(static_cast<int>(titles.size()), state().PageCount);
  // Each page came from the server into the program folder, the cache.
  std::vector<std::string> asked;
  for (const std::string& r : server.requests()) {
    EXPECT_EQ(r.substr(r.size() - 3), "200") << r;
    // One slash between URLPath and the media path: "cd//M1" is another
    // name to an object store.
    EXPECT_EQ(r.find("//"), std::string::npos) << r;
    asked.push_back(r);
  }
  for (int page = 1; page <= state().PageCount; ++page) {
    const std::string name = pageName(page);
    EXPECT_TRUE(std::filesystem::exists(course.hostPath("M1/" + name))) << name;
    bool served = false;
    for (const std::string& r : asked) served = served || r.find("/M1/" + name + " 200") != std::string::npos;
    EXPECT_TRUE(served) << name << " was not downloaded";
  }
  EXPECT_EQ(wordPicture, "C:\\Quenlory\\Images\\marhaban.jpg");
  EXPECT_EQ(wordSound, "C:\\Quenlory\\Sounds\\marhaban.wav");
  for (const char* media : {"/Images/marhaban.jpg 200", "/Sounds/marhaban.wav 200", "/Exp/marhaban 200"}) {
    bool served = false;
    for (const std::string& r : asked) served = served || r.find(media) != std::string::npos;
    EXPECT_TRUE(served) << media << " was not downloaded";
  }
  leave();
}

TEST_F(HostedCourseTest, APackModeCourseReadsEverythingFromItsArchives) {
  setting("RealMode", "false");
  program = course.start();
  ASSERT_FALSE(state().RealMode);
  ASSERT_EQ(state().CacheRoot, "c:\\~temp\\t~101");

  const std::vector<QString> titles = walkLessonOne();
  EXPECT_EQ(static_cast<int>(titles.size()), state().PageCount);
  for (int page = 1; page <= state().PageCount; ++page) {
    const std::string name = pageName(page);
    EXPECT_FALSE(std::filesystem::exists(course.hostPath("M1/" + name))) << "not from the program folder";
  }
  ASSERT_TRUE(course.files().folderExists("C:\\~temp\\t~101\\M1"));
  EXPECT_EQ(wordPicture, "c:\\~temp\\t~101\\Images\\marhaban.jpg");
  EXPECT_EQ(wordSound, "c:\\~temp\\t~101\\Sounds\\marhaban.wav");
  leave();
  // The exit empties and removes the archives' cache.
  EXPECT_FALSE(course.files().folderExists("C:\\~temp"));
}

}  // namespace
}  // namespace quenlory::testing
