/*
 * Builds the program on the heap, so references its windows keep to it survive the return.
 */
#include "velmor/shell/velmor_program.h"

namespace quenlory::velmor {

std::unique_ptr<Program> StartVelmor(platform::Platform& platform) {
  auto program = std::make_unique<Program>(platform);
  Form4& title = program->Form4.get();
  if (title.startupCompleted()) title.window.show();
  return program;
}

}  // namespace quenlory::velmor
