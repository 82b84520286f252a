// The display-mode switch: the startup may set 800 x 600, the exit restores it.
#pragma once

#include <cstdint>

namespace quenlory::velmor {

struct Program;

// Asks for width x height through DisplayModeRecord; the result is ignored.
void SetScreenResolution(Program& p, std::int32_t width, std::int32_t height);

}  // namespace quenlory::velmor
