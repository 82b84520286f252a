/*
 * Puts up a message box under kProgramTitle; callers supply just the text.
 */
#include "velmor/shell/messages.h"

#include "velmor/shell/program.h"

namespace quenlory::velmor {

void ShowMessage(Program& p, const std::string& text) { p.platform.toolkit.messageBox(text, kProgramTitle); }

}  // namespace quenlory::velmor
