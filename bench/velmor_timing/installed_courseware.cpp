/*
 * Brings the courseware to a chosen page for a timing driver. The constructor starts the program,
 * OpenIndex moves on from the title, and OpenLessonPage then opens a lesson page. Both openers
 * wait with the event loop running until a document counter, raised in a browser's handler, has
 * grown.
 */
#include "bench/velmor_timing/installed_courseware.h"

#include <cstdio>
#include <string>

#include "platform/qt/qt_fonts.h"
#include "velmor/index/lesson_manifest.h"
#include "velmor/shell/lesson_pages.h"
#include "velmor/shell/velmor_program.h"

namespace quenlory::bench {

namespace {
constexpr const char* kApp = "C:\\Quenlory";
}

InstalledCourseware::InstalledCourseware(qt::QtRuntime& runtime, const char* driver) {
  platform::FileSystem& files = runtime.services().files;
  const std::string app = kApp;
  const auto appHost = files.hostPath(app);
  // The empty host path is ruled out first, since the launcher setup below dereferences it.
  if (!appHost || !files.fileExists(app + "\\Velmor.exe")) {
    std::fprintf(stderr, "%s: no installed course in QUENLORY_DRIVE_C\n", driver);
    return;
  }
  launcher.emplace(files, platform::posix::LauncherSetup{*appHost, ""});
  platform.emplace(platform::Platform{files, *launcher, runtime.services().userSettings, runtime.services().http,
                                      runtime.display(), runtime.services().systemFolders, runtime.toolkit()});
  qt::AddFontFolder(files, app + "\\Data\\Fonts");
  program = velmor::StartVelmor(*platform);
}

void CountDocuments(ui::Browser& browser, int& documents) {
  // Copied before the member is replaced; reading the member inside the new handler would make it
  // call itself.
  auto own = browser.onDocumentComplete;
  browser.onDocumentComplete = [own, &documents](const std::string& address) {
    if (own) own(address);
    ++documents;
  };
}

bool OpenIndex(velmor::Program& program) {
  int indexPages = 0;
  program.Form4->Flash1_FSCommand("open");
  CountDocuments(program.Form3->WB1, indexPages);
  program.Form4->Timer1_Timer();
  return WaitFor([&] { return indexPages > 0; });
}

bool OpenLessonPage(velmor::Program& program, const char* lessonLink, int page, const int& documents) {
  // Read before the page is requested: from 3, the wait ends at 4, even if the document completes
  // inside OpenCurrentPage.
  const int before = documents;
  velmor::LoadLessonManifest(program, lessonLink);
  program.state.CurrentPage = page;
  velmor::OpenCurrentPage(program);
  return WaitFor([&] { return documents > before; });
}

}  // namespace quenlory::bench
