/*
 * Turns design records into ordinary property writes and moves on live controls and windows. Twips
 * are converted by the scale mode the window has at that moment, so a window's own record has to
 * be applied before its controls are placed: a later change of mode converts nothing here again.
 */
#include "platform/api/ui/design.h"

namespace quenlory::ui {

int TwipsInScale(const Window& window, int twips) {
  // On a pixel window 100 twips give (100 + 7) / 15 = 7 pixels; on a twips window they stay 100.
  return window.scaleMode.get() == ScaleMode::Twips ? twips : PixelsFromTwips(twips);
}

void Place(Control& control, int left, int top, int width, int height) {
  const Window& w = control.window();
  control.move(TwipsInScale(w, left), TwipsInScale(w, top), TwipsInScale(w, width), TwipsInScale(w, height));
}

void Design(Label& label, const LabelDesign& d) {
  const Window& w = label.window();
  label.move(TwipsInScale(w, d.left), TwipsInScale(w, d.top));
  label.fontName = d.font;
  label.fontSize = d.size;
  label.fontBold = d.bold;
  label.foreColor = d.color;
  label.backStyle = d.back;
  label.backColor = d.backColor;
  label.borderStyle = d.border;
  label.alignment = d.alignment;
  label.wordWrap = d.wordWrap;
  label.dragMode = d.dragMode;
  label.toolTip = d.toolTip;
  label.visible = d.visible;
  // A width without a height, or the reverse, counts as no size: neither is written and the label
  // sizes itself.
  const bool sized = d.width && d.height;
  if (sized) {
    label.width = TwipsInScale(w, *d.width);
    label.height = TwipsInScale(w, *d.height);
  }
  label.autoSize = d.autoSize || !sized;
  label.caption = d.caption;
}

void Design(Picture& picture, const PictureDesign& d) {
  Place(picture, d.left, d.top, d.width, d.height);
  picture.stretch = d.stretch;
  picture.borderStyle = d.border;
  picture.picture = d.picture;
}

void Design(Movie& movie, const MovieDesign& d) {
  Place(movie, d.left, d.top, d.width, d.height);
  movie.backgroundColor = d.backgroundColor;
}

void Design(Line& line, const LineDesign& d) {
  const Window& w = line.window();
  line.x1 = TwipsInScale(w, d.x1);
  line.y1 = TwipsInScale(w, d.y1);
  line.x2 = TwipsInScale(w, d.x2);
  line.y2 = TwipsInScale(w, d.y2);
  line.borderColor = d.color;
  line.borderWidth = d.borderWidth;
}

void Design(Window& window, const WindowDesign& d) {
  window.caption = d.caption;
  window.backColor = d.back;
  window.borderStyle = d.border;
  window.windowState = d.state;
  window.controlBox = d.controlBox;
  window.showInTaskbar = d.showInTaskbar;
  window.takesFocus = d.takesFocus;
  window.scaleMode = d.scale;
  // Written unconverted even when the scale is pixels. A new window whose width is unset keeps its
  // 4800 twips, 320 pixels.
  if (d.left) window.left = *d.left;
  if (d.top) window.top = *d.top;
  if (d.width) window.width = *d.width;
  if (d.height) window.height = *d.height;
}

}  // namespace quenlory::ui
