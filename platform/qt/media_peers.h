// The peers of the browser (Qt WebEngine), movie (SVG) and sound player (Qt
// Multimedia), made by the window layer when a form adds such a control.
#pragma once

#include <memory>

#include "platform/api/ui/controls.h"
#include "platform/qt/control_host.h"
#include "platform/qt/media_backend.h"

namespace quenlory::qt {

std::unique_ptr<ui::BrowserPeer> MakeBrowserPeer(ui::Browser& browser, ControlHost& host);
std::unique_ptr<ui::MoviePeer> MakeMoviePeer(ui::Movie& movie, ControlHost& host);
std::unique_ptr<ui::SoundPeer> MakeSoundPeer(ui::SoundPlayer& sound, ControlHost& host);

// The three factories with the web engine's set-up, for a QtRuntime.
MediaBackend QtMediaBackend();

}  // namespace quenlory::qt
