#include "platform/fake/fake_display.h"

#include <algorithm>
#include <utility>

namespace quenlory::fake {

FakeDisplay::FakeDisplay()
    : FakeDisplay({{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}, DisplayMode{1024, 768}) {}

FakeDisplay::FakeDisplay(std::vector<DisplayMode> modes, DisplayMode current)
    : modes_(std::move(modes)), current_(current) {}

int FakeDisplay::screenWidthPixels() { return static_cast<int>(current_.width); }

int FakeDisplay::screenHeightPixels() { return static_cast<int>(current_.height); }

bool FakeDisplay::enumDisplaySettings(int index, platform::DisplayModeRecord& mode) {
  if (index < 0 || static_cast<std::size_t>(index) >= modes_.size()) return false;
  const DisplayMode& m = modes_[static_cast<std::size_t>(index)];
  mode.fields = platform::DM_BITSPERPEL | platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT |
                platform::DM_DISPLAYFREQUENCY;
  mode.bitsPerPixel = m.bitsPerPixel;
  mode.pixelWidth = m.width;
  mode.pixelHeight = m.height;
  mode.frequency = m.frequency;
  return true;
}

long FakeDisplay::changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) {
  const auto named = [&](std::uint32_t field) { return (mode.fields & field) != 0; };
  const auto matches = [&](const DisplayMode& m) {
    return m.width == mode.pixelWidth && m.height == mode.pixelHeight &&
           (!named(platform::DM_BITSPERPEL) || m.bitsPerPixel == mode.bitsPerPixel) &&
           (!named(platform::DM_DISPLAYFREQUENCY) || m.frequency == mode.frequency);
  };
  long result = platform::DISP_CHANGE_BADMODE;
  if (named(platform::DM_PELSWIDTH) && named(platform::DM_PELSHEIGHT)) {
    const auto it = std::find_if(modes_.begin(), modes_.end(), matches);
    if (it != modes_.end()) {
      // What the request leaves out stays as it was.
      current_.width = it->width;
      current_.height = it->height;
      if (named(platform::DM_BITSPERPEL)) current_.bitsPerPixel = it->bitsPerPixel;
      if (named(platform::DM_DISPLAYFREQUENCY)) current_.frequency = it->frequency;
      result = platform::DISP_CHANGE_SUCCESSFUL;
    }
  }
  changes_.push_back({mode, flags, result});
  return result;
}

}  // namespace quenlory::fake
