// Qt WebEngine needs its switches before the QApplication exists.
#pragma once

namespace quenlory::qt {

// One renderer process for every browser; no sandbox when running as root
// (Chromium refuses to start as root otherwise); the engine's own reports
// silenced unless QUENLORY_WEBENGINE_DETAILS=1; pages drawn by Qt Quick's
// software renderer unless QT_QUICK_BACKEND or QSG_RHI_BACKEND says
// otherwise. Call before QApplication.
void PrepareWebEngine();

}  // namespace quenlory::qt
