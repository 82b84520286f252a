#include "velmor/session/messages.h"

#include "velmor/session/session.h"

namespace quenlory::velmor {

void ShowMessage(Session& p, const std::string& text) {
  // The box's own loop runs above its handler: ExitProgram waits for it
  // rather than unload that handler's window.
  ++p.MessagesOpen;
  struct Closed {
    Session& p;
    ~Closed() { --p.MessagesOpen; }
  } closed{p};
  p.platform.toolkit.messageBox(text, kProgramTitle);
}

}  // namespace quenlory::velmor
