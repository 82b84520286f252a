// Loading a lesson manifest into the page tables and the lesson titles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlory::velmor {

struct Session;

// The lesson link `name` was clicked (formats::LessonLinkNumber; past
// formats::kLessonsMade: "this lesson has not been made"). Fills the page
// tables and titles and shows Form3's return button. Page paths go below
// MediaRoot by JoinCoursePath ("X\a.s" and "\X\a.s" alike); a refused one is
// empty, a page that does not load.
void LoadLessonManifest(Session& p, const std::string& name);

// Form1's titles for lesson n: the Arabic "lesson <ordinal>" and LessonTitles(n).
void SetLessonTitle(Session& p, std::int32_t n);

// The keyboard-encoded Arabic ordinal of lesson n; empty past 23.
std::string_view LessonOrdinal(std::int32_t n);

}  // namespace quenlory::velmor
