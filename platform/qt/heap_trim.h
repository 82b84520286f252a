// Gives the heap's free pages back shortly after a window shows or drops its
// native window: backing stores, GL surfaces, textures and frames come and go in
// many pieces whose pages the allocator would keep.
#pragma once

namespace quenlory::qt {

// One trim, however many windows ask before it runs.
void TrimHeapSoon();

// Keeps blocks of up to a screenful of pixels, and a few such free pages, in the
// heap: Qt Quick's software renderer makes a new frame image on every web-view
// resize, and a fresh block costs a page fault per 4 KiB written.
void KeepScreenSizedBlocks();

}  // namespace quenlory::qt
