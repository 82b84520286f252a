// Velmor as its main() runs it, with one addition: once the event loop runs,
// the lesson window loads the card of the word QUENLORY_WORD names, as a
// click on that word in a page does (its picture, sound and word file
// fetched one after another). The download end test runs it from an
// installed copy and ends it with a signal while the files download.
#include <cstdlib>
#include <string>

#include <QTimer>

#include "platform/qt/media_peers.h"
#include "platform/qt/qt_runtime.h"
#include "velmor/shell/program_exit.h"
#include "velmor/shell/velmor_program.h"
#include "velmor/words/form1_lesson_window.h"

int main(int argc, char** argv) {
  quenlory::qt::QtRuntime runtime(argc, argv, quenlory::qt::QtMediaBackend());
  const auto program = quenlory::velmor::StartVelmor(runtime.platform());
  runtime.onEndSignal([&program] { quenlory::velmor::BeginExit(*program); });
  const char* word = std::getenv("QUENLORY_WORD");
  QTimer::singleShot(0, [&program, name = std::string(word ? word : "")] {
    const bool no = false;
    program->Form1->ImportFiles(name, no, no);
  });
  return runtime.exec();
}
