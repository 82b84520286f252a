// Windows colour values (0x00BBGGRR, or 0x80000000 + a system colour index)
// as Qt colours.
#pragma once

#include <QColor>

#include "platform/api/ui/controls.h"

namespace quenlory::qt {

inline constexpr ui::Colour kSystemColourFlag = 0x80000000;

QColor ToQColor(ui::Colour colour);

}  // namespace quenlory::qt
