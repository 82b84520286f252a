// Velmor, the courseware, on the Qt layer. The title screen's startup and
// then window events and timers do everything; the exit ends the loop. A
// logout or Ctrl+C (SIGTERM, SIGINT) runs the same exit as the toolbar's.
// A second start of the same installed course brings the running one to
// the front and ends.
#include <memory>

#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/qt_single_instance.h"
#include "velmor/shell/program_exit.h"
#include "velmor/shell/second_start.h"
#include "velmor/shell/velmor_program.h"

int main(int argc, char** argv) {
  quenlory::qt::QtRuntime runtime(argc, argv, quenlory::qt::QtMediaBackend());
  quenlory::qt::QtSingleInstance instances;
  if (!quenlory::velmor::ClaimInstalledCourse(runtime.platform(), instances)) return 0;
  // The signals are taken over before the startup starts the companion, so
  // that an end asked for while the startup runs still ends it the program's
  // own way, once the startup is through.
  std::unique_ptr<quenlory::velmor::Program> program;
  bool endRequested = false;
  runtime.onEndSignal([&program, &endRequested] {
    if (program)
      quenlory::velmor::BeginExit(*program);
    else
      endRequested = true;
  });
  program = quenlory::velmor::StartVelmor(runtime.platform());
  instances.onCalledForward = [&program] { quenlory::velmor::BringCourseForward(*program); };
  if (endRequested) quenlory::velmor::BeginExit(*program);
  return runtime.exec();
}
