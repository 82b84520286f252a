// What the courseware's timing drivers share: the demo course laid out as an
// installed copy in "C:\Quenlory" of QUENLORY_DRIVE_C, started on the real
// window layer as its main() starts it (waiting and medians in milliseconds
// come from bare_page_loads.h).
#pragma once

#include <memory>
#include <optional>

#include "bench/qt_startup/bare_page_loads.h"
#include "platform/api/platform.h"
#include "platform/posix/posix_processes.h"
#include "platform/qt/qt_runtime.h"
#include "velmor/shell/program.h"

namespace quenlory::bench {

// The installed courseware, started. `program` is empty (and a line on
// stderr names `driver`) when DRIVE holds no installed course.
struct InstalledCourseware {
  InstalledCourseware(qt::QtRuntime& runtime, const char* driver);
  std::optional<platform::posix::PosixProcessLauncher> launcher;
  std::optional<platform::Platform> platform;
  std::unique_ptr<velmor::Program> program;
};

// Counts a browser's documents, its own handler still running first.
void CountDocuments(ui::Browser& browser, int& documents);

// The title's "open", as its movie sends it: the index shows, the title
// hides (its looping movies no longer draw) and the index's page loads;
// false when it does not. A driver that opened a lesson from the title
// screen left would time the title's animation with it.
bool OpenIndex(velmor::Program& program);

// Loads a lesson's manifest as its index link does, opens its page `page`
// and waits until WB1 has raised one more DocumentComplete than `documents`
// counted (the caller's counter of WB1's documents).
bool OpenLessonPage(velmor::Program& program, const char* lessonLink, int page, const int& documents);

}  // namespace quenlory::bench
