// A display's list of modes and the mode it is in: every Display backend
// answers EnumDisplaySettings and ChangeDisplaySettings from one of these.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/display.h"

namespace quenlory::platform {

struct DisplayMode {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bitsPerPixel = 32;
  std::uint32_t frequency = 60;
  bool operator==(const DisplayMode&) const = default;
};

struct DisplayChange {
  DisplayModeRecord request;
  std::uint32_t flags = 0;
  long result = 0;
};

class DisplayModeTable {
 public:
  DisplayModeTable(std::vector<DisplayMode> modes, DisplayMode current);

  // Mode number `index` into `mode`, every field named; false past the last.
  bool enumerate(int index, DisplayModeRecord& mode) const;
  // Applies a listed mode: width and height must be in the mask, depth and
  // frequency match when named; the rest stays. Each request is recorded.
  long change(const DisplayModeRecord& mode, std::uint32_t flags);

  const DisplayMode& current() const { return current_; }
  void setCurrent(const DisplayMode& mode) { current_ = mode; }
  void setModes(std::vector<DisplayMode> modes) { modes_ = std::move(modes); }
  const std::vector<DisplayChange>& changes() const { return changes_; }

 private:
  std::vector<DisplayMode> modes_;
  DisplayMode current_;
  std::vector<DisplayChange> changes_;
};

}  // namespace quenlory::platform
