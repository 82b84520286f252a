// Gives the heap's free pages back to the system a little after a window let
// go of its native window: the graphics it held (backing store, GL surfaces,
// textures) are freed in many pieces, which the allocator keeps otherwise.
#pragma once

namespace quenlory::qt {

// One trim, however many windows ask before it runs.
void TrimHeapSoon();

}  // namespace quenlory::qt
