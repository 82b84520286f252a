// A display with a fixed list of modes, for the programs' mode switch.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/api/display.h"
#include "platform/api/display_modes.h"

namespace quenlory::fake {

using DisplayMode = platform::DisplayMode;
using DisplayChange = platform::DisplayChange;

class FakeDisplay final : public platform::Display {
 public:
  // 640x480, 800x600, 1024x768 and 1280x1024 at 32 bits and 60 Hz; now 1024x768.
  FakeDisplay();
  FakeDisplay(std::vector<DisplayMode> modes, DisplayMode current);

  int screenWidthPixels() override;
  int screenHeightPixels() override;
  bool enumDisplaySettings(int index, platform::DisplayModeRecord& mode) override;
  // Applies a mode of the list (platform::DisplayModeTable::change).
  long changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) override;

  const DisplayMode& current() const { return table_.current(); }
  void setCurrent(const DisplayMode& mode) { table_.setCurrent(mode); }
  void setModes(std::vector<DisplayMode> modes) { table_.setModes(std::move(modes)); }
  // Every change asked for, with what it returned.
  const std::vector<DisplayChange>& changes() const { return table_.changes(); }

 private:
  platform::DisplayModeTable table_;
};

}  // namespace quenlory::fake
