// Hostile installed courses on the real window layer: FIFOs where the
// windows' pictures are, a page of 2 GiB, the course's M1, Images and
// Sounds folders and a CD's sound as links to a folder outside. The title
// shows, the learner's first steps run, memory stays bounded and nothing
// outside the course is read or written (its sentinels' content and times).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

#include "common/ini.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/temp_folder.h"
#include "tests/unit/ui/case_name.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSparsePageBytes = 2ull << 30;
// Far above what the courseware holds on the demo course, far below a page
// of 2 GiB read whole.
constexpr std::uint64_t kPeakResidentBound = 1ull << 30;

// The peak resident memory of this process so far (VmHWM), in bytes.
std::uint64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  return 0;
}

class HostileCourse;

struct Hostility : Case {
  std::function<void(HostileCourse&)> layOut;  // made after the course is installed
  bool opensIndex = false;                     // the learner clicks "open" on the title
  bool cardsAWord = false;                     // a word's card is loaded (picture, sound, files)
};

class HostileCourse : public ::testing::TestWithParam<Hostility> {
 public:
  // Sentinels outside every course folder: pages the courseware would
  // delete and write, a picture and a sound it would show and play.
  HostileCourse() {
    for (const char* name : {"oop.htm", "oop2.htm", "marhaban.jpg", "marhaban.wav", "Engindex.s"})
      outside.write(name, std::string("sentinel ") + name);
  }

  std::string installed(const std::string& relative) const { return course.hostPath(relative); }

  void makeFifo(const std::string& relative) {
    fs::remove(installed(relative));
    ASSERT_EQ(mkfifo(installed(relative).c_str(), 0600), 0) << relative;
  }
  // The installed folder (copied outside first, so that a link followed
  // would find the course's own files there) replaced by a link outside.
  void linkOutside(const std::string& folder) {
    std::error_code ec;
    if (fs::is_directory(installed(folder)))
      fs::copy(installed(folder), outside.path(), fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    fs::remove_all(installed(folder));
    ASSERT_EQ(symlink(outside.path().c_str(), installed(folder).c_str()), 0) << folder;
  }
  // A CD of the course's media of this test's own, its marhaban.wav a link
  // outside, named as the installed course's media location.
  void mediaWithALinkedSound() {
    for (const char* folder : {"Images", "Sounds", "Exp", "Eng"})
      fs::copy(std::string(QUENLORY_DEMO_CD) + "/" + folder, cd / folder, fs::copy_options::recursive);
    fs::remove(cd / "Sounds/marhaban.wav");
    ASSERT_EQ(symlink((outside / "marhaban.wav").c_str(), (cd / "Sounds/marhaban.wav").c_str()), 0);
    const std::string media = course.files().windowsPath(cd.path()) + "\\";
    common::WriteIni(course.files(), "C:\\Quenlory\\Data\\ZuQ.ini", "ZuQSetting", "URLPath", media);
  }

  bool visible(const ui::Window& w) const {
    const QWidget* widget = WidgetOf(w);
    return widget && widget->isVisible();
  }

  TempFolder outside;
  TempFolder cd;
  InstalledCourse course;
};

TEST_P(HostileCourse, TheTitleShowsMemoryStaysBoundedAndNothingOutsideIsTouched) {
  GetParam().layOut(*this);
  const FolderSnapshot before = SnapshotOf(outside.path());

  std::unique_ptr<velmor::Program> program = course.start();
  velmor::Form4& title = program->Form4.get();
  ASSERT_TRUE(title.startupCompleted());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window), kWaitTimeoutMs));
  // The other windows' pictures load as the windows are made.
  program->Form1.get();
  program->Form2.get();
  program->FrmSpecial.createWithoutLoad();

  if (GetParam().opensIndex) {
    ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded && visible(program->Form3->window); }));
    QTest::qWait(500);  // a page, were there one, would be deciphered and written in this while
    const std::string shown = installed("M1/oop.htm");
    EXPECT_LT(fs::exists(shown) ? fs::file_size(shown) : 0, 1u << 20) << "a page was written whole";
  }
  if (GetParam().cardsAWord) {
    program->Form1->ImportFiles("marhaban", false, false);
    // Neither the outside picture (behind the linked Images) is shown nor
    // the outside sound (the CD's link, or behind the linked Sounds) played.
    const std::string shown = program->Form1->Image1.picture.get();
    EXPECT_TRUE(shown.empty()) << "showed " << shown;
    const std::string played = program->Form1->mp1.fileName();
    EXPECT_TRUE(played.empty()) << "played " << played;
  }

  const std::uint64_t peak = PeakResidentBytes();
  std::cout << "peak resident memory: " << peak / (1024 * 1024) << " MiB\n";
  ::testing::Test::RecordProperty("peak_resident_mib", static_cast<int>(peak / (1024 * 1024)));
  EXPECT_LT(peak, kPeakResidentBound);
  EXPECT_EQ(SnapshotOf(outside.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, HostileCourse,
    ::testing::Values(
        Hostility{{"window pictures are FIFOs"},
                  [](HostileCourse& c) {
                    for (const char* picture : {"title.jpg", "frame1.jpg", "frame2.jpg", "menu.jpg", "Special.jpg"})
                      c.makeFifo(std::string("Data/") + picture);
                  },
                  true},
        Hostility{{"a sparse index page of 2 GiB"},
                  [](HostileCourse& c) { fs::resize_file(c.installed("M1/Engindex.s"), kSparsePageBytes); },
                  true},
        Hostility{{"M1 a link outside"}, [](HostileCourse& c) { c.linkOutside("M1"); }, true},
        Hostility{{"Images and Sounds links outside, the CD's sound a link"},
                  [](HostileCourse& c) {
                    c.mediaWithALinkedSound();
                    c.linkOutside("Images");
                    ASSERT_EQ(symlink(c.outside.path().c_str(), c.installed("Sounds").c_str()), 0);
                  },
                  false,
                  true}),
    CaseName());

}  // namespace
}  // namespace quenlory::testing
