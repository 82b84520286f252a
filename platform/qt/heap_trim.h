// Gives the heap's free pages back to the system a little after a window was
// shown or let go of its native window: the graphics involved (backing
// stores, GL surfaces, textures, a page's first frames) come and go in many
// pieces, whose pages the allocator keeps otherwise.
#pragma once

namespace quenlory::qt {

// One trim, however many windows ask before it runs.
void TrimHeapSoon();

}  // namespace quenlory::qt
