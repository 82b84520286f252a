// Qt WebEngine needs its switches before the QApplication exists.
#pragma once

namespace quenlory::qt {

// One renderer process for every browser; no sandbox when running as root
// (Chromium refuses to start as root otherwise); the engine's own reports
// silenced unless QUENLORY_WEBENGINE_DETAILS=1. Call before QApplication.
void PrepareWebEngine();

}  // namespace quenlory::qt
