// Leaving: BeginExit hides every window and arms Form1's exit timer, whose
// ExitProgram waits out a fetch, then unloads, cleans up and ends.
#pragma once

namespace quenlory::velmor {

struct Program;

void BeginExit(Program& p);

// Only from the tick of Form1.Timer1.
void ExitProgram(Program& p);

}  // namespace quenlory::velmor
