/*
 * Lays the demo course out under the folder behind drive C and runs the courseware on it, on a
 * platform put together from the GUI runtime's services and a settings store and launcher of its
 * own. The constructor prepares everything the program will read, so `start` can follow at once.
 * The free functions then act on the open windows: movie buttons are found by inverting the
 * player's drawing transform, while links, titles and drawn frames are asked of the page by script
 * through `RunScript`.
 */
#include "tests/gui/velmor/installed_course.h"

#include <sys/stat.h>

#include <cstdlib>

#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "common/companion_flag_names.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/svg_movie_player.h"
#include "tests/gui/qt/qt_gui_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"
#include "velmor/shell/velmor_program.h"

namespace quenlory::testing {

namespace {

std::string DriveC() {
  const char* drive = std::getenv("QUENLORY_DRIVE_C");
  return drive ? drive : "";
}

// A document opener that only records what it was asked to open.
std::string WriteOpener(const TempFolder& marks, bool fails) {
  // The argument is recorded before the script exits, so an open that fails with status 3 leaves
  // its line in "opened" too.
  marks.write("open", "#!/bin/sh\necho \"$1\" >> '" + (marks / "opened") + "'\n" + (fails ? "exit 3\n" : ""));
  chmod((marks / "open").c_str(), 0755);
  return marks / "open";
}

}  // namespace

// Members are built in the order the class declares them, and that order matters: `config_` and
// `marks_` must exist before the store and the launcher use their paths, and `platform_` comes
// last because it is put together from both.
InstalledCourse::InstalledCourse(bool openerFails)
    : runtime_(GuiRuntime()),
      drive_(DriveC()),
      store_(config_.path()),
      launcher_(runtime_.services().files, {drive_ + "/Quenlory", WriteOpener(marks_, openerFails)}),
      platform_{runtime_.services().files, launcher_,          store_,
                runtime_.services().http,  runtime_.display(), runtime_.services().systemFolders,
                runtime_.toolkit()} {
  const std::string layOut = std::string(QUENLORY_LAY_OUT_INSTALLED) + " '" + QUENLORY_ZUQ + "' '" + QUENLORY_DEMO_CD +
                             "' '" + drive_ + "'";
  // A failed layout is recorded with its command, but construction carries on: ASSERT returns from
  // its function, which gtest does not allow in a constructor.
  EXPECT_EQ(std::system(layOut.c_str()), 0) << layOut;
  // The companion the courseware starts reads the same store.
  setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
  setenv("QUENLORY_PRINT_TO_PDF", pdfs_.path().c_str(), 1);
  // The fonts come from the laid-out copy, so this has to follow the script.
  qt::AddFontFolder(files(), "C:\\Quenlory\\Data\\Fonts");
}

InstalledCourse::~InstalledCourse() {
  unsetenv("QUENLORY_PRINT_TO_PDF");
  // A run that failed half-way leaves no companion behind.
  KillProcessesRunning(hostPath("Vesk.exe"));
}

std::unique_ptr<velmor::Program> InstalledCourse::start() { return velmor::StartVelmor(platform_); }

std::optional<std::string> InstalledCourse::flag(const char* key) {
  return store_.getSetting(common::kCompanionApp, common::kCompanionSection, key);
}

std::string InstalledCourse::hostPath(const std::string& relative) const { return drive_ + "/Quenlory/" + relative; }

bool InstalledCourse::companionRunning() const { return !ProcessesRunning(hostPath("Vesk.exe")).empty(); }

std::optional<QPoint> MovieButtonInWindow(const ui::Movie& movie, const std::string& command) {
  auto* player = WidgetAs<qt::SvgMoviePlayer>(movie);
  if (!player) return std::nullopt;
  for (const qt::MovieButton& button : player->buttons()) {
    // The first button with the command wins.
    if (button.command != command) continue;
    // The drawing's point to the widget's: the inverse of toDrawing.
    const QRectF area = player->drawingArea();
    // Two opposite corners fix the scale and offset of each axis. With the area's left at 10 and
    // its width 200, and drawing x running from 0 to 400, a centre at 100 lands at 10 + 100 * 200
    // / 400 = 60.
    const QPointF a = player->toDrawing(area.topLeft());
    const QPointF b = player->toDrawing(area.bottomRight());
    const QPointF centre = button.bounds.center();
    const QPointF inWidget(area.left() + (centre.x() - a.x()) * area.width() / (b.x() - a.x()),
                           area.top() + (centre.y() - a.y()) * area.height() / (b.y() - a.y()));
    return player->mapTo(player->window(), inWidget.toPoint());
  }
  return std::nullopt;
}

bool ClickMovieButton(const ui::Movie& movie, const std::string& command) {
  auto* player = WidgetAs<qt::SvgMoviePlayer>(movie);
  const std::optional<QPoint> inWindow = MovieButtonInWindow(movie, command);
  if (!player || !inWindow) return false;
  // The point is in window coordinates, but `mouseClick` wants the player's own, hence the mapping
  // back.
  QTest::mouseClick(player, Qt::LeftButton, {}, player->mapFrom(player->window(), *inWindow));
  return true;
}

std::optional<QVariant> RunScript(const ui::Browser& browser, const QString& script) {
  auto* view = WidgetAs<QWebEngineView>(browser);
  if (!view) return std::nullopt;
  // An empty optional means no answer yet. A script that returns null still sets it, so callers
  // must look into the QVariant as well.
  std::optional<QVariant> answer;
  // The call returns before the script has run; the callback fills `answer` while `WaitUntil`
  // waits.
  view->page()->runJavaScript(script, [&](const QVariant& v) { answer = v; });
  if (!WaitUntil([&] { return answer.has_value(); }, 10000)) return std::nullopt;
  return answer;
}

std::optional<QPoint> LinkPoint(const ui::Browser& browser, const QString& href) {
  // The selector compares the attribute as the page writes it, such as "le1", not the resolved
  // address. Scrolling comes first because the rectangle is relative to the viewport.
  const std::optional<QVariant> place = RunScript(
      browser, "(function(){const a=document.querySelector('a[href=\"" + href +
                   "\"]'); if(!a) return null; a.scrollIntoView({block:'center'});"
                   " const r=a.getBoundingClientRect(); return [r.left+r.width/2, r.top+r.height/2];})()");
  if (!place || !place->isValid() || place->toList().size() != 2) return std::nullopt;
  const QVariantList xy = place->toList();
  // The page's pixels, zoomed by the window's design scale.
  const double zoom = WidgetAs<QWebEngineView>(browser)->zoomFactor();
  // A centre at 120.5 with a zoom of 1.25 is 150.625, cut to 150.
  return QPoint(int(xy[0].toDouble() * zoom), int(xy[1].toDouble() * zoom));
}

bool ClickLink(const ui::Browser& browser, const QString& href) {
  auto* view = WidgetAs<QWebEngineView>(browser);
  const std::optional<QPoint> point = LinkPoint(browser, href);
  // A web view's mouse input is handled by its focus proxy, so the click goes there and not to the
  // view.
  QWidget* input = view ? view->focusProxy() : nullptr;
  if (!point || !input) return false;
  QTest::mouseClick(input, Qt::LeftButton, {}, *point);
  return true;
}

QString PageTitle(const ui::Browser& browser) {
  // A page still loading answers with an empty title, so callers can poll until it is not empty. A
  // finished page without a title looks the same.
  const std::optional<QVariant> title = RunScript(browser, "document.readyState == 'complete' ? document.title : ''");
  return title ? title->toString() : QString();
}

// A page asks for two frames: when the second one begins, the first, with
// the complete page in it, has been drawn.
bool PageDrawn(const ui::Browser& browser) {
  // The first call on a complete page requests the frames and later ones only read the mark. The
  // mark lives on the page's window object, so a newly loaded page starts afresh.
  const std::optional<QVariant> drawn = RunScript(browser,
                                                  "(function(){"
                                                  " if (document.readyState != 'complete') return false;"
                                                  " if (!window.quenloryFrames) {"
                                                  "  window.quenloryFrames = 'asked';"
                                                  "  requestAnimationFrame(() => requestAnimationFrame(() => {"
                                                  "   window.quenloryFrames = 'drawn'; }));"
                                                  " }"
                                                  " return window.quenloryFrames == 'drawn';})()");
  return drawn && drawn->toBool();
}

bool WaitForPagesDrawn(const ui::Window& window) {
  for (const auto& control : window.controls()) {
    const auto* browser = dynamic_cast<const ui::Browser*>(control.get());
    const auto* view = browser ? WidgetAs<QWebEngineView>(*browser) : nullptr;
    // Browsers that are hidden or wholly covered are passed over, since a page not on show may get
    // no animation frames and would use up the wait.
    if (!view || !view->isVisible() || view->visibleRegion().isEmpty()) continue;
    if (!WaitUntil([&] { return PageDrawn(*browser); })) return false;
  }
  return true;
}

void Screenshot(const ui::Window& window, const std::string& name) {
  // A page that was never drawn fails the test, yet the picture is still taken.
  EXPECT_TRUE(WaitForPagesDrawn(window)) << name << ": a page on show was never drawn";
  QWidget* widget = WidgetOf(window);
  // The windows are laid out for an 800 x 600 screen: that part of them.
  if (widget) SaveScreenshot(widget->grab(QRect(0, 0, 800, 600)).toImage(), name);
}

}  // namespace quenlory::testing
