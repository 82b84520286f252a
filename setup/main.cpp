// Setup: the installer window on the Qt layer; the run ends through Command2.
#include "platform/qt/qt_runtime.h"
#include "setup/setup_program.h"

int main(int argc, char** argv) {
  quenlory::qt::QtRuntime runtime(argc, argv);
  const auto installer = quenlory::setup::StartSetup(runtime.platform());
  return runtime.exec();
}
