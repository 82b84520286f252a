// Form designs: a designed control's settings as one record. Positions and
// sizes are twips; `Design` and `Place` convert them to the window's scale
// mode (15 twips a pixel, PixelsFromTwips).
#pragma once

#include <optional>
#include <string>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/window.h"

namespace quenlory::ui {

// Twips in `window`'s scale units.
int TwipsInScale(const Window& window, int twips);

// Places a designed control: left, top, width and height in twips.
void Place(Control& control, int left, int top, int width, int height);

struct LabelDesign {
  int left = 0;  // twips, as are top, width and height
  int top = 0;
  std::optional<int> width;  // unset (either): the label sizes itself to its caption
  std::optional<int> height;
  std::string font = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  Colour color = 0x00000000;
  BackStyle back = BackStyle::Transparent;
  Colour backColor = 0x00C0C0C0;
  BorderStyle border = BorderStyle::None;
  Alignment alignment = Alignment::Left;
  bool autoSize = false;  // with width and height: starts at them, then follows the caption
  bool wordWrap = false;
  DragMode dragMode = DragMode::Manual;
  std::string toolTip;
  bool visible = true;
  std::string caption;
};

void Design(Label& label, const LabelDesign& d);

// A picture: the file is a Windows path, empty for none.
struct PictureDesign {
  int left = 0;  // twips
  int top = 0;
  int width = 0;
  int height = 0;
  std::string picture;
  bool stretch = false;
  BorderStyle border = BorderStyle::None;
};

void Design(Picture& picture, const PictureDesign& d);

// A movie's place and the colour it shows where its drawing leaves a margin;
// the file is set when the form loads.
struct MovieDesign {
  int left = 0;  // twips
  int top = 0;
  int width = 0;
  int height = 0;
  Colour backgroundColor = 0x00FFFFFF;
};

void Design(Movie& movie, const MovieDesign& d);

// A line by its end points.
struct LineDesign {
  int x1 = 0;  // twips
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  Colour color = 0x00000000;
  int borderWidth = 1;  // pixels
};

void Design(Line& line, const LineDesign& d);

// A designed window's settings; outer position and size in twips on every
// window, unset ones left as they are.
struct WindowDesign {
  std::string caption;
  Colour back = 0x8000000F;
  WindowBorder border = WindowBorder::Sizable;
  WindowState state = WindowState::Normal;
  bool controlBox = true;
  bool showInTaskbar = true;
  bool takesFocus = true;
  ScaleMode scale = ScaleMode::Twips;
  std::optional<int> left;
  std::optional<int> top;
  std::optional<int> width;
  std::optional<int> height;
};

void Design(Window& window, const WindowDesign& d);

}  // namespace quenlory::ui
