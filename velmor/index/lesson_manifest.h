// What loading a lesson manifest (velmor/formats/lesson_manifest.h) does to
// the page tables and the lesson titles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlory::velmor {

struct Session;

// A lesson link was clicked: `name` is its file name, whose third character
// on is the lesson number (formats::LessonLinkNumber); a lesson past
// formats::kLessonsMade answers "this lesson has not been made". Fills PagePaths, PageKinds and PageCount, sets the
// lesson titles and makes Form3's return button visible. A page path is put
// below MediaRoot by the course path rule (JoinCoursePath): with one
// separator between them however the line begins ("X\a.s" and "\X\a.s"
// alike), and empty for a path the rule refuses, a page that does not load.
void LoadLessonManifest(Session& p, const std::string& name);

// Form1's titles for lesson n: the Arabic "lesson <ordinal>" and LessonTitles(n).
void SetLessonTitle(Session& p, std::int32_t n);

// The keyboard-encoded Arabic ordinal of lesson n; empty past 23.
std::string_view LessonOrdinal(std::int32_t n);

}  // namespace quenlory::velmor
