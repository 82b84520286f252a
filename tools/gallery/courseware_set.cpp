/*
 * Builds six borderless windows from a table and fills them with browsers and movies that start
 * loading at once, before show() makes the windows visible. Counters run across all windows to
 * hand out the pages and movie files in turn. The browser counter is also the number of completed
 * documents at which pagesLoaded runs.
 */
#include "tools/gallery/courseware_set.h"

#include <iterator>
#include <utility>

namespace quenlory::gallery {
namespace {

// A window of the set, placed in pixels on the 800 x 600 screen.
struct WindowLayout {
  const char* name;
  int left, top, width, height;
  int browsers;
  int movies;
};

// Together these hold three browsers and six movies, so each page is used once and each movie file
// twice.
constexpr WindowLayout kWindows[] = {
    {"FrmTitle", 0, 0, 400, 200, 0, 3},    {"FrmLesson", 0, 200, 400, 300, 1, 1},
    {"FrmIndex", 400, 0, 400, 250, 1, 0},  {"FrmTranslation", 400, 250, 400, 150, 1, 0},
    {"FrmMenu", 400, 400, 200, 100, 0, 1}, {"FrmBoard", 600, 400, 200, 100, 0, 1},
};

constexpr const char* kPages[] = {"page.htm", "pages\\page1.htm", "pages\\word1.htm"};
constexpr const char* kMovies[] = {"movie.svg", "movies\\blink.svg", "movies\\buttons.svg"};

}  // namespace

CoursewareSet::CoursewareSet(ui::Toolkit& toolkit, const std::string& dataFolder, std::function<void()> pagesLoaded)
    : pagesLoaded_(std::move(pagesLoaded)) {
  const std::string data = dataFolder + "\\";
  int movies = 0;
  for (const WindowLayout& layout : kWindows) {
    auto& w = *windows_.emplace_back(std::make_unique<ui::Window>(toolkit, layout.name));
    w.borderStyle = ui::WindowBorder::None;
    w.scaleMode = ui::ScaleMode::Pixels;
    w.left = layout.left * ui::TWIPS_PER_PIXEL;
    w.top = layout.top * ui::TWIPS_PER_PIXEL;
    w.width = layout.width * ui::TWIPS_PER_PIXEL;
    w.height = layout.height * ui::TWIPS_PER_PIXEL;
    // The controls side by side, each as wide as the window gives them.
    const int count = layout.browsers + layout.movies;
    // Whole pixels only: the three movies of FrmTitle get 400 / 3 = 133 each, and one pixel stays
    // free.
    const int slot = layout.width / count;
    for (int i = 0; i < count; ++i) {
      const std::string index = std::to_string(i + 1);
      if (i < layout.browsers) {
        ui::Browser& browser = w.add<ui::Browser>("WB" + index);
        browser.move(i * slot, 0, slot, layout.height);
        // Set before navigate2 so that no completion is missed. It captures this, so the set must
        // stay at its address.
        browser.onDocumentComplete = [this](const std::string&) {
          if (++loadedPages_ == browsers_ && pagesLoaded_) pagesLoaded_();
        };
        browser.navigate2(data + kPages[browsers_++ % std::size(kPages)]);
      } else {
        ui::Movie& movie = w.add<ui::Movie>("Flash" + index);
        movie.move(i * slot, 0, slot, layout.height);
        movie.movie = data + kMovies[movies++ % std::size(kMovies)];
        movie.play();
      }
    }
  }
}

void CoursewareSet::show() {
  for (auto& w : windows_) w->show();
}

}  // namespace quenlory::gallery
