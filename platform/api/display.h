// Display modes: what the programs read as the screen size and the
// EnumDisplaySettings / ChangeDisplaySettings pair they switch it with.
#pragma once

#include <cstdint>

namespace quenlory::platform {

inline constexpr std::uint32_t DM_BITSPERPEL = 0x00040000;
inline constexpr std::uint32_t DM_PELSWIDTH = 0x00080000;
inline constexpr std::uint32_t DM_PELSHEIGHT = 0x00100000;
inline constexpr std::uint32_t DM_DISPLAYFREQUENCY = 0x00400000;

// The fields of the Windows display-settings record that a mode carries.
struct DisplayModeRecord {
  std::uint32_t fields = 0;        // dmFields
  std::uint32_t bitsPerPixel = 0;  // dmBitsPerPel
  std::uint32_t pixelWidth = 0;    // dmPelsWidth
  std::uint32_t pixelHeight = 0;   // dmPelsHeight
  std::uint32_t frequency = 0;     // dmDisplayFrequency
};

inline constexpr long DISP_CHANGE_SUCCESSFUL = 0;
inline constexpr long DISP_CHANGE_FAILED = -1;
inline constexpr long DISP_CHANGE_BADMODE = -2;

class Display {
 public:
  virtual ~Display() = default;
  virtual int screenWidthPixels() = 0;
  virtual int screenHeightPixels() = 0;
  // Mode number `index` of the default display into `mode`; false past the last.
  virtual bool enumDisplaySettings(int index, DisplayModeRecord& mode) = 0;
  // Applies the width and height the record's field mask names; returns one
  // of the DISP_CHANGE codes.
  virtual long changeDisplaySettings(const DisplayModeRecord& mode, std::uint32_t flags) = 0;
};

}  // namespace quenlory::platform
