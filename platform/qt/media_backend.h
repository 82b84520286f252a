// The factories of the controls with behaviour of their own (browser, movie,
// sound) a program passes to its QtRuntime. A program without them loads no web
// engine, multimedia or GL; such controls there get no peer and do nothing.
#pragma once

#include <memory>

#include "platform/api/ui/controls.h"
#include "platform/api/ui/page_reach.h"
#include "platform/qt/control_host.h"

namespace quenlory::qt {

struct MediaBackend {
  // Qt set-up needed before the application exists (web engine switches); may be null.
  void (*beforeApplication)() = nullptr;
  std::unique_ptr<ui::BrowserPeer> (*browser)(ui::Browser&, ControlHost&) = nullptr;
  std::unique_ptr<ui::MoviePeer> (*movie)(ui::Movie&, ControlHost&) = nullptr;
  std::unique_ptr<ui::SoundPeer> (*sound)(ui::SoundPlayer&, ControlHost&) = nullptr;
  // Bounds where the browsers' pages may load from (Toolkit::setPageReach); may be null.
  void (*pageReach)(const ui::PageReach&, platform::FileSystem&) = nullptr;
};

}  // namespace quenlory::qt
