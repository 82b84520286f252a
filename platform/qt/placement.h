// Which property writes move, resize, show, hide, enable or disable a
// control's widget (ControlHost::placeWidget applies them all at once).
#pragma once

#include "platform/api/ui/property.h"

namespace quenlory::qt {

constexpr bool IsPlacement(ui::Prop p) {
  switch (p) {
    case ui::Prop::Left:
    case ui::Prop::Top:
    case ui::Prop::Width:
    case ui::Prop::Height:
    case ui::Prop::Visible:
    case ui::Prop::Enabled: return true;
    default: return false;
  }
}

}  // namespace quenlory::qt
