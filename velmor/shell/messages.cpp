#include "velmor/shell/messages.h"

#include "velmor/shell/program.h"

namespace quenlory::velmor {

void ShowMessage(Program& p, const std::string& text) {
  // The box waits for the learner in an event loop of its own, above the
  // handler that opened it: the exit must not unload that handler's window
  // meanwhile (ExitProgram waits for the box).
  ++p.MessagesOpen;
  struct Closed {
    Program& p;
    ~Closed() { --p.MessagesOpen; }
  } closed{p};
  p.platform.toolkit.messageBox(text, kProgramTitle);
}

}  // namespace quenlory::velmor
