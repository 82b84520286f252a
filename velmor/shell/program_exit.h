// Leaving the courseware: BeginExit hides every window at once and arms
// Form1's exit timer; ExitProgram, run from that timer, waits out a running
// fetch, then unloads the windows, clears the cache, restores the display,
// tells the companion and ends the process.
#pragma once

namespace quenlory::velmor {

struct Program;

void BeginExit(Program& p);

// Only from the tick of Form1.Timer1.
void ExitProgram(Program& p);

}  // namespace quenlory::velmor
