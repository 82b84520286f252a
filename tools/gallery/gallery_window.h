// The gallery's window: one control of every kind on the Qt window layer,
// the browser, movie and sound player included.
#pragma once

#include <string>

#include "platform/api/ui/window.h"

namespace quenlory::gallery {

class GalleryWindow {
 public:
  // `dataFolder` is the Windows path of the folder with the gallery's page,
  // movie and picture.
  GalleryWindow(ui::Toolkit& toolkit, const std::string& dataFolder);

  ui::Window& window() { return form_; }
  // The label captioned in the course font a01.
  const ui::Label& courseCaption() const { return *courseCaption_; }

 private:
  ui::Window form_;
  ui::Label* courseCaption_ = nullptr;
  int ticks_ = 0;
};

}  // namespace quenlory::gallery
