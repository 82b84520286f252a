// Every window of the courseware, the installer and the loading indicator
// at the screen sizes learners have (1280 x 1024, 1920 x 1080), scaled to
// the screen as the programs run for them, in the screenshots folder. Each
// size runs this test program again on an X server of that size.
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/posix/posix_user_settings.h"
#include "platform/qt/svg_movie_player.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/gui/velmor/installed_course.h"
#include "tests/support/child_process.h"
#include "tests/support/private_x_server.h"
#include "tests/support/temp_folder.h"
#include "tests/unit/ui/case_name.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {
namespace {

// Pictures each window by running this same binary twice. ScreenSizes is the outer half: it starts
// an X server of the wanted size and launches the binary again on it. The inner half,
// WindowsOnOneScreen, drives the courseware from window to window and starts the installer and the
// indicator as processes of their own. A second process is needed because Qt binds to its display
// when the application object is created. The halves share only this environment variable, the
// exit code and the file names built by Shot.
constexpr char kScreenVariable[] = "QUENLORY_PICTURED_SCREEN";
constexpr int kTimeoutMs = 60000;

// PictureScreen hands SaveScreenshot only the base name, so both must agree on the folder and the
// ".png". Example: "setup" and "1280x1024" give setup_1280x1024.png in the screenshots folder.
std::string Shot(const std::string& window, const std::string& screen) {
  return std::string(QUENLORY_GUI_SCREENSHOTS) + "/" + window + "_" + screen + ".png";
}

// These names must match the ones the inner test pictures. A name without a picture fails the
// outer test; a picture not listed here is neither removed beforehand nor checked.
const char* const kWindows[] = {"velmor_title",          "velmor_index", "velmor_lesson_wide",
                                "velmor_lesson_card",    "velmor_key",   "velmor_help",
                                "velmor_exercise_board", "setup",        "vesk"};

// The size serves as X server geometry, as the variable's value and as the file name's ending, so
// it must stay in the form WIDTHxHEIGHT.
struct ScreenCase : Case {
  std::string size;  // "1280x1024"
};

class ScreenSizes : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSizes, EveryWindowIsPictured) {
  const std::string size = GetParam().size;
  // Pictures of an earlier run would satisfy the check at the end, and would make PictureProgram
  // stop its program before it had drawn anything.
  for (const char* window : kWindows) std::filesystem::remove(Shot(window, size));
  PrivateXServer screen(size + "x24");
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  TempFolder session;
  // The XDG rules want the runtime folder open to its owner alone.
  chmod(session.path().c_str(), 0700);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", QString::fromStdString(screen.display()));
  environment.insert("QT_QPA_PLATFORM", "xcb");
  // Replaces any inherited value, for the worker and also for the programs it starts, since
  // PictureProgram copies the worker's environment.
  environment.insert("QUENLORY_NO_DISPLAY_SCALING", "0");
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(session.path()));
  environment.insert(kScreenVariable, QString::fromStdString(size));
  QProcess worker;
  worker.setProcessEnvironment(environment);
  worker.setProcessChannelMode(QProcess::MergedChannels);
  // The DISABLED_ prefix keeps the inner test out of ordinary runs, so the filter alone would not
  // run it; the first flag is needed too.
  worker.start("/proc/self/exe",
               {"--gtest_also_run_disabled_tests", "--gtest_filter=WindowsOnOneScreen.DISABLED_PicturesEveryWindow"});
  // Four minutes for the whole worker, less than the sum of its single waits. On a time-out the
  // QProcess destructor kills the worker, before the X server declared above it goes.
  ASSERT_TRUE(worker.waitForFinished(4 * kTimeoutMs)) << "the pictures took too long";
  EXPECT_EQ(worker.exitCode(), 0) << worker.readAll().toStdString();
  // GoogleTest by default also exits with 0 when a filter matches no test, so the files are the
  // proof that the inner test ran.
  for (const char* window : kWindows) EXPECT_TRUE(std::filesystem::exists(Shot(window, size))) << window;
}

INSTANTIATE_TEST_SUITE_P(Learners, ScreenSizes,
                         ::testing::Values(ScreenCase{{"Screen1280x1024"}, "1280x1024"},
                                           ScreenCase{{"Screen1920x1080"}, "1920x1080"}),
                         CaseName());

// The whole screen, as the learner sees it, once `shown` is on it with its
// pages drawn.
QImage PictureScreen(const ui::Window& shown, const std::string& name, const std::string& screen) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(shown), kTimeoutMs)) << name;
  EXPECT_TRUE(WaitForPagesDrawn(shown)) << name;
  QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  SaveScreenshot(shot, name + "_" + screen);
  return shot;
}

// Where a browser's design rectangle lies on the screen, in device pixels:
// Qt puts its window at the window's place scaled and rounded to a whole
// device pixel, and the rest inside it at their places scaled.
QRectF DevicePlace(const ui::Control& browser) {
  const QWidget* view = WidgetOf(browser);
  const QWidget* window = view->window();
  const qreal scale = view->devicePixelRatioF();
  const QPoint windowAt = (QPointF(window->mapToGlobal(QPoint(0, 0))) * scale).toPoint();
  const ui::Window& form = browser.window();
  const QSizeF size(form.toPixels(browser.width.get()), form.toPixels(browser.height.get()));
  return {QPointF(windowAt) + QPointF(view->mapTo(window, QPoint(0, 0))) * scale, size * scale};
}

// A line of pixels at a browser's edge: a column down its right edge, or a
// row across its foot.
struct EdgeLine {
  bool row;
  int at;  // the column or row
  // The pixel `in` lines further in (to the left, or up) at `along`.
  QRgb pixel(const QImage& shot, int along, int in) const {
    return row ? shot.pixel(along, at - in) : shot.pixel(at - in, along);
  }
};

// Pixels of the line that are not of the page: a colour the page shows
// nowhere near them, up to kNear pixels further in (a scroll bar's parts
// lie side by side there, and pages keep a margin at their edges).
int PixelsOffThePage(const QImage& shot, const EdgeLine& line, int from, int to, int firstIn) {
  constexpr int kNear = 32;
  int off = 0;
  for (int along = from; along < to; ++along) {
    const QRgb edge = line.pixel(shot, along, 0);
    bool seen = false;
    for (int in = firstIn; in < firstIn + kNear && !seen; ++in) seen = line.pixel(shot, along, in) == edge;
    off += !seen;
  }
  return off;
}

// The page is drawn up to the browser's right and bottom edges. At a scale
// that puts an edge inside a device pixel, the engine's picture once stopped
// up to three device pixels short of it: a black or dotted line (what was on
// the screen before) down the page's right edge (the index, the wide lesson
// page, help) or across its foot (the card page).
void ExpectPageToItsEdges(const QImage& shot, const ui::Control& browser, const std::string& window) {
  constexpr int kEdgeLines = 3;
  ASSERT_NE(WidgetOf(browser), nullptr) << window;
  const QRectF place = DevicePlace(browser);
  const int left = int(std::ceil(place.left()));
  const int top = int(std::ceil(place.top()));
  // The first column and row not wholly inside.
  const int right = int(std::floor(place.right()));
  const int bottom = int(std::floor(place.bottom()));
  ASSERT_TRUE(left < right - 64 && top < bottom - 64 && right <= shot.width() && bottom <= shot.height())
      << window << ": the browser lies off the screen";
  for (int edge = 1; edge <= kEdgeLines; ++edge) {
    const int firstIn = kEdgeLines + 1 - edge;
    EXPECT_EQ(PixelsOffThePage(shot, {false, right - edge}, top, bottom, firstIn), 0)
        << window << ": column " << right - edge << " at the browser's right edge (" << place.right() << ")";
    EXPECT_EQ(PixelsOffThePage(shot, {true, bottom - edge}, left, right, firstIn), 0)
        << window << ": row " << bottom - edge << " at the browser's foot (" << place.bottom() << ")";
  }
}

// A program that pictures its own screen (QUENLORY_SCREENSHOT) once its
// window is up; it is ended then.
void PictureProgram(const std::string& program, const std::string& name, const std::string& screen,
                    const Environment& extra) {
  const std::string file = Shot(name, screen);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QUENLORY_SCREENSHOT", QString::fromStdString(file));
  environment.insert("QUENLORY_SCREENSHOT_AFTER_MS", "800");
  // Inserted last, so a caller's value wins over an inherited one of the same name.
  for (const auto& [key, value] : extra) environment.insert(QString::fromStdString(key), QString::fromStdString(value));
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(program), {});
  // EXPECT lets the function go on after a time-out, so the process is still killed and the next
  // program still gets its turn.
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(file); }, kTimeoutMs)) << name;
  process.kill();
  process.waitForFinished();
}

// Run by ScreenSizes on a screen of its own.
TEST(WindowsOnOneScreen, DISABLED_PicturesEveryWindow) {
  const char* screen = std::getenv(kScreenVariable);
  ASSERT_NE(screen, nullptr);
  {
    InstalledCourse course(/*openerFails=*/true);
    std::unique_ptr<velmor::Program> program = course.start();
    velmor::Form4& title = program->Form4.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(title.window)));
    // The title movie's entrance over, held on its last frame.
    EXPECT_TRUE(WaitUntil([&] { return WidgetAs<qt::SvgMoviePlayer>(title.Flash1)->holding(); }));
    PictureScreen(title.window, "velmor_title", screen);

    ASSERT_TRUE(ClickMovieButton(title.Flash1, "help"));
    ASSERT_TRUE(WaitUntil(
        [&] { return program->FormHelp.loaded() && WidgetOf(program->FormHelp->window)->isVisible(); }, kTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(program->FormHelp->WB1).isEmpty(); }, kTimeoutMs));
    ExpectPageToItsEdges(PictureScreen(program->FormHelp->window, "velmor_help", screen), program->FormHelp->WB1,
                         "velmor_help");
    program->FormHelp->window.hide();

    ASSERT_TRUE(ClickMovieButton(title.Flash1, "open"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.IndexWindowLoaded; }, kTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(program->Form3->WB1).isEmpty(); }, kTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kTimeoutMs));
    ExpectPageToItsEdges(PictureScreen(program->Form3->window, "velmor_index", screen), program->Form3->WB1,
                         "velmor_index");

    ASSERT_TRUE(ClickLink(program->Form3->WB1, "le1"));
    ASSERT_TRUE(WaitUntil([&] { return program->state.CurrentPage == 1; }, kTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return !PageTitle(program->Form1->WB1).isEmpty(); }, kTimeoutMs));
    ExpectPageToItsEdges(PictureScreen(program->Form1->window, "velmor_lesson_wide", screen), program->Form1->WB1,
                         "velmor_lesson_wide");
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kTimeoutMs));
    const QString wide = PageTitle(program->Form1->WB1);
    program->state.CurrentPage = 2;
    velmor::OpenCurrentPage(*program);
    ASSERT_TRUE(WaitUntil(
        [&] {
          const QString shown = PageTitle(program->Form1->WB1);
          return !shown.isEmpty() && shown != wide && program->Form1->lblStatus.caption.get().empty();
        },
        kTimeoutMs));
    ExpectPageToItsEdges(PictureScreen(program->Form1->window, "velmor_lesson_card", screen), program->Form1->WB1,
                         "velmor_lesson_card");

    ASSERT_TRUE(ClickMovieButton(program->Form1->F1, "menu"));
    ASSERT_TRUE(WaitUntil([&] { return program->Form2.loaded() && WidgetOf(program->Form2->window)->isVisible(); }));
    PictureScreen(program->Form2->window, "velmor_key", screen);
    ASSERT_TRUE(ClickMovieButton(program->Form2->Flash1, "close"));

    // The exercise board of lesson 1, pictured and closed inside its modal showing.
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kTimeoutMs));
    program->state.CurrentPage = 5;
    velmor::OpenCurrentPage(*program);
    ASSERT_TRUE(WaitUntil([&] { return PageTitle(program->Form1->WB1).startsWith("Exercise"); }, kTimeoutMs));
    ASSERT_TRUE(WaitUntil([&] { return !std::filesystem::exists(course.hostPath("M1/oop.htm")); }, kTimeoutMs));
    bool pictured = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!program->FrmSpecial.loaded() || !WidgetOf(program->FrmSpecial->window)->isVisible()) return;
      poll.stop();
      PictureScreen(program->FrmSpecial->window, "velmor_exercise_board", screen);
      pictured = true;
      ClickMovieButton(program->FrmSpecial->Flash1, "Exit");
    });
    poll.start();
    ASSERT_TRUE(ClickLink(program->Form1->WB1, "_j_6"));
    ASSERT_TRUE(WaitUntil([&] { return pictured && !program->FrmSpecial.loaded(); }, kTimeoutMs));
  }

  // The installer from the course CD, and the loading indicator showing.
  TempFolder home;
  PictureProgram(QUENLORY_SETUP_PROGRAM, "setup", screen, {{"QUENLORY_DRIVE_C", home / "drive_c"}});
  platform::posix::PosixUserSettingsStore flags{home / "config"};
  ASSERT_TRUE(flags.saveSetting("zuq\\Orlendis", "Verb", "Nothing", "False"));
  ASSERT_TRUE(flags.saveSetting("zuq\\Orlendis", "Verb", "Visible", "True"));
  // Installed as "C:\Quenlory\Vesk.exe", it follows the flags in "Verb".
  const std::string vesk = home / "drive_c/Quenlory/Vesk.exe";
  std::filesystem::create_directories(home / "drive_c/Quenlory");
  std::filesystem::copy_file(QUENLORY_VESK_PROGRAM, vesk, std::filesystem::copy_options::overwrite_existing);
  PictureProgram(vesk, "vesk", screen, {{"XDG_CONFIG_HOME", home / "config"}, {"QUENLORY_DRIVE_C", home / "drive_c"}});
}

}  // namespace
}  // namespace quenlory::testing
