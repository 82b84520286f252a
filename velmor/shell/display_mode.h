// The display-mode switch: the startup may set the screen to 800 x 600, and
// the exit puts it back.
#pragma once

#include <cstdint>

namespace quenlory::velmor {

struct Program;

// Enumerates the display's modes into DisplayModeRecord, then asks for
// width x height with it. The result of the change is not examined.
void SetScreenResolution(Program& p, std::int32_t width, std::int32_t height);

}  // namespace quenlory::velmor
