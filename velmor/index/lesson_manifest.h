// Lesson manifests ("Data\L<level>\<n>.inf"): one page a line, a page path
// relative to the media root, one separator character and the page-kind
// digit; and what loading one does to the page tables and the lesson titles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::velmor {

struct Session;

struct ManifestPage {
  std::string path;  // relative to MediaRoot
  std::int32_t kind = 0;
};

// At most this many pages: the page strip has as many buttons.
inline constexpr std::size_t kMaxLessonPages = 29;

// The pages of a manifest's text. Lines are trimmed of blanks; empty ones do
// not count, nor do lines too short to hold a separator and a kind. A kind
// that is not a digit reads as 0 (a page with the word card). Lines past the
// 29th page are not read.
std::vector<ManifestPage> ReadLessonManifest(std::string_view text);

// A lesson link was clicked: `name` is its file name, whose third character
// on is the lesson number. Fills PagePaths, PageKinds and PageCount, sets the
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
