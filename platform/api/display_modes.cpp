/*
 * Answers mode queries and switch requests from a list held in memory, without calling the
 * operating system. A caller walks the list by index until enumerate returns false, then passes a
 * record to change, which searches the same list and updates the current mode on a match.
 */
#include "platform/api/display_modes.h"

#include <algorithm>
#include <utility>

namespace quenlory::platform {

DisplayModeTable::DisplayModeTable(std::vector<DisplayMode> modes, DisplayMode current)
    : modes_(std::move(modes)), current_(current) {}

bool DisplayModeTable::enumerate(int index, DisplayModeRecord& mode) const {
  // On false the caller's record is left as it was.
  if (index < 0 || static_cast<std::size_t>(index) >= modes_.size()) return false;
  const DisplayMode& m = modes_[static_cast<std::size_t>(index)];
  mode.fields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  mode.bitsPerPixel = m.bitsPerPixel;
  mode.pixelWidth = m.width;
  mode.pixelHeight = m.height;
  mode.frequency = m.frequency;
  return true;
}

long DisplayModeTable::change(const DisplayModeRecord& mode, std::uint32_t flags) {
  const auto named = [&](std::uint32_t field) { return (mode.fields & field) != 0; };
  const auto matches = [&](const DisplayMode& m) {
    return m.width == mode.pixelWidth && m.height == mode.pixelHeight &&
           (!named(DM_BITSPERPEL) || m.bitsPerPixel == mode.bitsPerPixel) &&
           (!named(DM_DISPLAYFREQUENCY) || m.frequency == mode.frequency);
  };
  long result = DISP_CHANGE_BADMODE;
  if (named(DM_PELSWIDTH) && named(DM_PELSHEIGHT)) {
    // The first match wins, but a depth the request leaves out is not taken from it: asking for
    // just 800 by 600 while at 16 bits keeps 16, even if the entry found has 32.
    const auto it = std::find_if(modes_.begin(), modes_.end(), matches);
    if (it != modes_.end()) {
      current_.width = it->width;
      current_.height = it->height;
      if (named(DM_BITSPERPEL)) current_.bitsPerPixel = it->bitsPerPixel;
      if (named(DM_DISPLAYFREQUENCY)) current_.frequency = it->frequency;
      result = DISP_CHANGE_SUCCESSFUL;
    }
  }
  changes_.push_back({mode, flags, result});
  return result;
}

}  // namespace quenlory::platform
