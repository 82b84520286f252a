// The controls of the programs' windows: properties the form code sets, a
// backend peer that draws and raises events. Positions and sizes are in the
// window's scale units (Window::scaleMode).
#pragma once

#include "platform/api/ui/control.h"
#include "platform/api/ui/peer_controls.h"
#include "platform/api/ui/plain_controls.h"
