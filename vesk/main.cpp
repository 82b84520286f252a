// Vesk: the loading indicator beside the courseware, on the Qt layer. Its
// timer follows the courseware's flags; the run ends once "Nothing" is "True".
#include "platform/qt/qt_runtime.h"
#include "vesk/vesk_program.h"

int main(int argc, char** argv) {
  quenlory::qt::QtRuntime runtime(argc, argv);
  const auto indicator = quenlory::vesk::StartVesk(runtime.platform());
  return runtime.exec();
}
