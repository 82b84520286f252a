/*
 * Each call goes to one mode table that holds the list of modes, the current mode and the log of
 * changes, so the screen size is read from the table that changeDisplaySettings works on, with no
 * copy here to keep in step.
 */
#include "platform/fake/fake_display.h"

#include <utility>

namespace quenlory::fake {

FakeDisplay::FakeDisplay() : FakeDisplay({{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}, DisplayMode{1024, 768}) {}

FakeDisplay::FakeDisplay(std::vector<DisplayMode> modes, DisplayMode current) : table_(std::move(modes), current) {}

int FakeDisplay::screenWidthPixels() { return static_cast<int>(table_.current().width); }

int FakeDisplay::screenHeightPixels() { return static_cast<int>(table_.current().height); }

bool FakeDisplay::enumDisplaySettings(int index, platform::DisplayModeRecord& mode) {
  return table_.enumerate(index, mode);
}

long FakeDisplay::changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) {
  return table_.change(mode, flags);
}

}  // namespace quenlory::fake
