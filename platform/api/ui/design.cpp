#include "platform/api/ui/design.h"

namespace quenlory::ui {

void Design(Label& label, const LabelDesign& d) {
  label.move(d.left, d.top);
  label.fontName = d.font;
  label.fontSize = d.size;
  label.foreColor = d.color;
  label.backStyle = d.back;
  label.alignment = d.alignment;
  label.wordWrap = d.wordWrap;
  label.visible = d.visible;
  if (d.width && d.height) {
    label.width = *d.width;
    label.height = *d.height;
  } else {
    label.autoSize = true;
  }
  label.caption = d.caption;
}

void Design(Window& window, const WindowDesign& d) {
  window.caption = d.caption;
  window.backColor = d.back;
  window.borderStyle = d.border;
  window.windowState = d.state;
  window.controlBox = d.controlBox;
  window.showInTaskbar = d.showInTaskbar;
  window.scaleMode = d.scale;
}

}  // namespace quenlory::ui
