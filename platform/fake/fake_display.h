// A display with a fixed list of modes, for the programs' mode switch.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/api/display.h"

namespace quenlory::fake {

struct DisplayMode {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bitsPerPixel = 32;
  std::uint32_t frequency = 60;
  bool operator==(const DisplayMode&) const = default;
};

struct DisplayChange {
  platform::DisplayModeRecord request;
  std::uint32_t flags = 0;
  long result = 0;
};

class FakeDisplay final : public platform::Display {
 public:
  // 640x480, 800x600, 1024x768 and 1280x1024 at 32 bits and 60 Hz; now 1024x768.
  FakeDisplay();
  FakeDisplay(std::vector<DisplayMode> modes, DisplayMode current);

  int screenWidthPixels() override;
  int screenHeightPixels() override;
  bool enumDisplaySettings(int index, platform::DisplayModeRecord& mode) override;
  // Applies a mode of the list: the width and height must both be named in
  // the mask, and the depth and frequency must match when the mask names them.
  long changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) override;

  const DisplayMode& current() const { return current_; }
  void setCurrent(const DisplayMode& mode) { current_ = mode; }
  void setModes(std::vector<DisplayMode> modes) { modes_ = std::move(modes); }
  // Every change asked for, with what it returned.
  const std::vector<DisplayChange>& changes() const { return changes_; }

 private:
  std::vector<DisplayMode> modes_;
  DisplayMode current_;
  std::vector<DisplayChange> changes_;
};

}  // namespace quenlory::fake
