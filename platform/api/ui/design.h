// Form designs: the settings a designed label starts with, written as one
// table row per label instead of a run of property writes.
#pragma once

#include <optional>
#include <string>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/window.h"

namespace quenlory::ui {

// Design positions are given in twips; windows that measure in pixels take
// them at 15 twips a pixel.
constexpr int TwipsToPixels(int twips) { return twips / TWIPS_PER_PIXEL; }

struct LabelDesign {
  int left = 0;
  int top = 0;
  std::optional<int> width;   // unset: the label sizes itself to its caption
  std::optional<int> height;
  std::string font = "MS Sans Serif";
  double size = 8.25;
  Colour color = 0x00000000;
  BackStyle back = BackStyle::Transparent;
  Alignment alignment = Alignment::Left;
  bool wordWrap = false;
  bool visible = true;
  std::string caption;
};

void Design(Label& label, const LabelDesign& d);

// The settings a designed window starts with.
struct WindowDesign {
  std::string caption;
  Colour back = 0x8000000F;
  WindowBorder border = WindowBorder::Sizable;
  WindowState state = WindowState::Normal;
  bool controlBox = true;
  bool showInTaskbar = true;
  ScaleMode scale = ScaleMode::Twips;
};

void Design(Window& window, const WindowDesign& d);

}  // namespace quenlory::ui
