// Every browser and movie control the courseware holds open at once, in
// windows like its own: the title screen (its movie and two looping ones),
// the lesson window (page browser, toolbar movie), the index, the
// translation popup, the menu and the exercise board. For measuring what
// they cost together.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/ui/window.h"

namespace quenlory::gallery {

class CoursewareSet {
 public:
  // `dataFolder` is the Windows path of the folder with the gallery's pages
  // and movies; `pagesLoaded` runs once every browser raised DocumentComplete.
  CoursewareSet(ui::Toolkit& toolkit, const std::string& dataFolder, std::function<void()> pagesLoaded);

  void show();
  ui::Window& firstWindow() { return *windows_.front(); }

 private:
  std::vector<std::unique_ptr<ui::Window>> windows_;
  std::function<void()> pagesLoaded_;
  int browsers_ = 0;
  int loadedPages_ = 0;
};

}  // namespace quenlory::gallery
