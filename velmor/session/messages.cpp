#include "velmor/session/messages.h"

#include "velmor/session/session.h"

namespace quenlory::velmor {

void ShowMessage(Session& p, const std::string& text) {
  // Counted: the box's loop runs above its handler, whose window ExitProgram
  // must not unload meanwhile.
  ++p.MessagesOpen;
  struct Closed {
    Session& p;
    ~Closed() { --p.MessagesOpen; }
  } closed{p};
  p.platform.toolkit.messageBox(text, kProgramTitle);
}

}  // namespace quenlory::velmor
