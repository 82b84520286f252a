// Where the window layer gets the controls with behaviour of their own: the
// web browser, the movie and the sound player. A program that shows pages,
// movies or sound passes the media backend (media_peers.h, the library
// quenlory_qt_media) to its QtRuntime; one that does not (the installer,
// the CD launcher, the loading indicator) passes none and so loads no web
// engine, no multimedia and no GL: its browsers, movies and sound players,
// should it have any, get no peer and do nothing.
#pragma once

#include <memory>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/page_reach.h"
#include "platform/qt/control_host.h"

namespace quenlory::qt {

struct MediaBackend {
  // What Qt must know before the application exists (the web engine's
  // switches); nothing when null.
  void (*beforeApplication)() = nullptr;
  std::unique_ptr<ui::BrowserPeer> (*browser)(ui::Browser&, ControlHost&) = nullptr;
  std::unique_ptr<ui::MoviePeer> (*movie)(ui::Movie&, ControlHost&) = nullptr;
  std::unique_ptr<ui::SoundPeer> (*sound)(ui::SoundPlayer&, ControlHost&) = nullptr;
  // Where the browsers' pages may load from (Toolkit::setPageReach), the
  // folders resolved through the file system; nothing when null.
  void (*pageReach)(const ui::PageReach&, platform::FileSystem&) = nullptr;
};

}  // namespace quenlory::qt
