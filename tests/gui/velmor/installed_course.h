// The demo course laid out as an installed copy on the tests' drive C, and
// a courseware run on it over the real window layer: the program's own code
// in this process, its companion and help opener real programs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPoint>
#include <QWidget>

#include "platform/api/platform.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_user_settings.h"
#include "platform/qt/qt_runtime.h"
#include "tests/support/temp_folder.h"
#include "velmor/shell/program.h"

namespace quenlory::testing {

class InstalledCourse {
 public:
  // Lays the course out under "C:\Quenlory" and loads its fonts. The
  // per-user store (and the companion's, through the environment) lies in
  // a folder of this run's own. The desktop's document opener is a stand-in
  // that records what it was asked to open, and fails when `openerFails`,
  // as on a desktop without a program for the file.
  explicit InstalledCourse(bool openerFails = false);
  ~InstalledCourse();

  std::unique_ptr<velmor::Program> start();

  std::optional<std::string> flag(const char* key);
  // The host path of a file of the installed copy ("M1/oop.htm").
  std::string hostPath(const std::string& relative) const;
  // Whether the installed companion program is running now.
  bool companionRunning() const;

  platform::Platform& platform() { return platform_; }
  platform::FileSystem& files() { return runtime_.services().files; }
  const TempFolder& pdfs() const { return pdfs_; }
  const TempFolder& marks() const { return marks_; }

 private:
  qt::QtRuntime& runtime_;
  std::string drive_;
  TempFolder config_;
  TempFolder marks_;  // what the stand-in document opener leaves behind
  TempFolder pdfs_;   // printed pages
  platform::posix::PosixUserSettingsStore store_;
  platform::posix::PosixProcessLauncher launcher_;
  platform::Platform platform_;
};

// Clicks the button of a movie control that sends `command`, where the
// user sees it; false when the movie has no such button.
bool ClickMovieButton(const ui::Movie& movie, const std::string& command);
// The point of a movie's button in its window's widget; nullopt when none.
std::optional<QPoint> MovieButtonInWindow(const ui::Movie& movie, const std::string& command);

// Runs a script in the browser's page and waits for its answer.
std::optional<QVariant> RunScript(const ui::Browser& browser, const QString& script);
// Where the page shows the link whose href is `href`, in the browser's
// widget (the page's pixels zoomed), once scrolled into view.
std::optional<QPoint> LinkPoint(const ui::Browser& browser, const QString& href);
// A real click on the link whose href is `href`, where the page shows it.
bool ClickLink(const ui::Browser& browser, const QString& href);
// The page's title, once one whose body is ready is on show.
QString PageTitle(const ui::Browser& browser);

// Waits until every browser on show in the window has drawn its complete
// page; whether each did in time.
bool WaitForPagesDrawn(const ui::Window& window);

// A picture of the window as the learner sees it, its pages drawn, kept with
// the tests' output.
void Screenshot(const ui::Window& window, const std::string& name);

}  // namespace quenlory::testing
