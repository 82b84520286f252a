// Vesk, the courseware's loading indicator, on the Qt layer.
#include "platform/qt/qt_runtime.h"
#include "vesk/vesk_program.h"

int main(int argc, char** argv) {
  quenlory::qt::QtRuntime runtime(argc, argv);
  const auto indicator = quenlory::vesk::StartVesk(runtime.platform());
  return runtime.exec();
}
