#include "platform/qt/qt_colour.h"

namespace quenlory::qt {
namespace {

// The classic Windows scheme's values of the system colours forms use; the
// programs are designed against it, so it does not follow the desktop theme.
QColor SystemColour(ui::Colour index) {
  switch (index) {
    case 0x05: return QColor(255, 255, 255);  // window background
    case 0x08: return QColor(0, 0, 0);        // window text
    case 0x12: return QColor(0, 0, 0);        // button text
    case 0x10: return QColor(128, 128, 128);  // button shadow
    case 0x14: return QColor(255, 255, 255);  // button highlight
    default: return QColor(212, 208, 200);    // button face (0x0F) and the rest
  }
}

}  // namespace

QColor ToQColor(ui::Colour colour) {
  if ((colour & kSystemColourFlag) != 0) return SystemColour(colour & 0xFF);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace quenlory::qt
