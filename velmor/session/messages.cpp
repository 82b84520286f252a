#include "velmor/session/messages.h"

#include "velmor/session/session.h"

namespace quenlory::velmor {

void ShowMessage(Session& p, const std::string& text) {
  // The box waits for the learner in an event loop of its own, above the
  // handler that opened it: the exit must not unload that handler's window
  // meanwhile (ExitProgram waits for the box).
  ++p.MessagesOpen;
  struct Closed {
    Session& p;
    ~Closed() { --p.MessagesOpen; }
  } closed{p};
  p.platform.toolkit.messageBox(text, kProgramTitle);
}

}  // namespace quenlory::velmor
