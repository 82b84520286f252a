// The window layer's say in how the heap keeps memory. It gives the free
// pages back to the system a little after a window was shown or let go of
// its native window: the graphics involved (backing stores, GL surfaces,
// textures, a page's first frames) come and go in many pieces, whose pages
// the allocator keeps otherwise.
#pragma once

namespace quenlory::qt {

// One trim, however many windows ask before it runs.
void TrimHeapSoon();

// Keeps blocks of up to a screenful of pixels in the heap, and the heap's
// free pages up to a few of them, for the next block of that size: Qt
// Quick's software renderer makes a new frame image of a web view whenever
// the view is resized, at every page step between layouts, and a block
// taken fresh from the system costs a page fault for every 4 KiB written.
void KeepScreenSizedBlocks();

}  // namespace quenlory::qt
