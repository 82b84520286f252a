// The gallery: one window of every control kind on the Qt window layer.
//   gallery [--screenshot OUT.png] [--quit-after-ms N] [--quit-when-shown]
//           [--check-course-font] [--courseware-set]
// With --screenshot it takes a picture of the programs' screen before it
// quits (after N ms, 1500 by default). --check-course-font ends it with
// status 1 when the course-font caption has a code its font cannot draw.
// --courseware-set opens, instead, every browser and movie the courseware
// holds open at once, and prints "pages loaded" once their pages are in.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QTimer>

#include "platform/api/file_system.h"
#include "platform/api/ui/window.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/qt_first_expose.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/qt_window.h"
#include "tools/gallery/courseware_set.h"
#include "tools/gallery/gallery_window.h"

namespace {

using namespace quenlory;

struct Options {
  QString screenshot;
  int quitAfterMs = -1;
  bool quitWhenShown = false;
  bool checkCourseFont = false;
  bool coursewareSet = false;
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue)
      o.screenshot = QString::fromLocal8Bit(argv[++i]);
    else if (std::strcmp(argv[i], "--quit-after-ms") == 0 && hasValue)
      o.quitAfterMs = QString(argv[++i]).toInt();
    else if (std::strcmp(argv[i], "--quit-when-shown") == 0)
      o.quitWhenShown = true;
    else if (std::strcmp(argv[i], "--check-course-font") == 0)
      o.checkCourseFont = true;
    else if (std::strcmp(argv[i], "--courseware-set") == 0)
      o.coursewareSet = true;
  }
  if (!o.screenshot.isEmpty() && o.quitAfterMs < 0) o.quitAfterMs = 1500;
  return o;
}

QWidget* TopWidget(ui::Window& window) {
  auto* peer = dynamic_cast<qt::QtWindowPeer*>(&window.peer());
  return peer ? peer->widget() : nullptr;
}

// A course font has no fallback: a code missing from it draws as a box.
bool CourseCaptionDraws(ui::Window& window, const ui::Label& caption) {
  QWidget* top = TopWidget(window);
  const auto* label = top ? top->findChild<QLabel*>(QString::fromStdString(caption.displayName())) : nullptr;
  if (!label || label->text().isEmpty()) return false;
  const QFontMetrics metrics(label->font());
  for (const char32_t code : label->text().toUcs4())
    if (!metrics.inFontUcs4(code)) {
      std::cerr << "gallery: " << label->font().family().toStdString() << " has no glyph for U+"
                << QString::number(code, 16).toUpper().toStdString() << "\n";
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qt::QtRuntime runtime(argc, argv, qt::QtMediaBackend());
  const Options options = ParseOptions(argc, argv);
  ui::Toolkit& tk = runtime.toolkit();
  platform::FileSystem& files = runtime.services().files;
  // The course fonts as this build lays them out on the demo CD.
  qt::AddFontFolder(files, files.windowsPath(QUENLORY_COURSE_FONTS_DIR));
  const std::string data = files.windowsPath(QUENLORY_GALLERY_DATA);
  // Its pages reach their own folder only, as the courseware's reach theirs.
  tk.setPageReach({.folders = {data}});

  std::optional<gallery::GalleryWindow> galleryWindow;
  std::optional<gallery::CoursewareSet> coursewareSet;
  ui::Window* first = nullptr;
  bool fontsOk = true;
  if (options.coursewareSet) {
    coursewareSet.emplace(tk, data, [] { std::cout << "pages loaded" << std::endl; });
    coursewareSet->show();
    first = &coursewareSet->firstWindow();
  } else {
    galleryWindow.emplace(tk, data);
    first = &galleryWindow->window();
    first->show();
    if (options.checkCourseFont) fontsOk = CourseCaptionDraws(*first, galleryWindow->courseCaption());
  }

  if (options.quitWhenShown)
    if (QWidget* shown = TopWidget(*first)) qt::QuitWhenExposed(*shown);
  if (options.quitAfterMs >= 0) {
    QTimer::singleShot(options.quitAfterMs, [&] {
      if (!options.screenshot.isEmpty()) runtime.grabScreen().save(options.screenshot);
      tk.endProgram();
    });
  }
  const int status = runtime.exec();
  return fontsOk ? status : 1;
}
