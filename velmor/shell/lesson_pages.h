// The lesson's pages in Form1: the current page, the page strip, the layout.
#pragma once

#include <cstdint>

namespace quenlory::velmor {

struct Program;

// Fetches, deciphers, lays out and shows page CurrentPage; outside 1 to
// PageCount it clamps CurrentPage and returns to the lesson index.
void OpenCurrentPage(Program& p);

// Redraws lblLesson(1..29) from PagePaths, PageCount and CurrentPage.
void RefreshPageStrip(Program& p);

// Places WB1 and the frame, and the word card unless the page is wide (kind
// 1); writes only what differs.
void ApplyPageKind(Program& p, std::int32_t kind);

// Page strip colours, 0x00BBGGRR.
inline constexpr std::uint32_t kStripUnused = 0x00C0FFFF;
inline constexpr std::uint32_t kStripExplanation = 0x003D5E0F;  // "_n" pages
inline constexpr std::uint32_t kStripOther = 0x00800080;
inline constexpr std::uint32_t kStripCurrent = 0x000000FF;
inline constexpr std::uint32_t kStripBlink = 0x0000FFFF;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kBlack = 0x00000000;

}  // namespace quenlory::velmor
