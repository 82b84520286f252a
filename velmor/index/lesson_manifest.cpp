#include "velmor/index/lesson_manifest.h"

#include <array>
#include <optional>

#include "common/text.h"
#include "velmor/arabic/shaping.h"
#include "velmor/content/course_paths.h"
#include "velmor/formats/lesson_manifest.h"
#include "velmor/formats/link_names.h"
#include "velmor/index/form3_lesson_index.h"
#include "velmor/index/lesson_titles.h"
#include "velmor/session/messages.h"
#include "velmor/session/program_paths.h"
#include "velmor/session/session.h"
#include "velmor/words/form1_lesson_window.h"

namespace quenlory::velmor {

namespace {

// "لا يتم إنشاء هذا الدرس": this lesson has not been made, in Windows-1256.
constexpr const char* kLessonNotMade = "\xE1\xC7 \xED\xCA\xE3 \xC5\xE4\xD4\xC7\xC1 \xE5\xD0\xC7 \xC7\xE1\xCF\xD1\xD3";

constexpr std::array<std::string_view, 24> kOrdinals = {
    "",           "hgH,g",      "hgehkd",     "hgehge",          "hgvhfu",          "hgohls",
    "hgsh]s",     "hgshfu",     "hgehlk",     "hgjhsu",          "hguhav",          "hgph]d uav",
    "hgehkd uav", "hgehge uav", "hgvhfu uav", "hgohls uav",      "hgsh]s uav",      "hgshfu uav",
    "hgehlk uav", "hgjhsu uav", "hguav,k",    "hgph]d ,hguav,k", "hgehkd ,hguav,k", "hgehge ,hguav,k"};

}  // namespace

std::string_view LessonOrdinal(std::int32_t n) {
  return n >= 1 && n < static_cast<std::int32_t>(kOrdinals.size()) ? kOrdinals[static_cast<std::size_t>(n)] : "";
}

void LoadLessonManifest(Session& p, const std::string& name) {
  ProgramState& s = p.state;
  const std::optional<std::int32_t> n = formats::LessonLinkNumber(name);
  if (!n) return;
  if (*n > formats::kLessonsMade) {
    ShowMessage(p, kLessonNotMade);
    return;
  }
  const std::string manifest = ProgramPath(p, formats::LessonManifestPath(s.Level, *n));
  if (!p.platform.files.fileExists(manifest)) {
    ShowMessage(p, "file not found");
  } else {
    const std::optional<std::string> text = p.platform.files.readFile(manifest, formats::kMaxManifestBytes);
    if (!text) return;
    const formats::Parsed<formats::LessonManifest> manifestRead = formats::ReadLessonManifest(*text, manifest);
    if (!manifestRead) return;
    const std::vector<formats::ManifestPage>& pages = manifestRead->pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // A refused path keeps its page number but is empty, which the fetch refuses.
      s.PagePaths.at(i + 1) = JoinCoursePath(s.MediaRoot, pages[i].path).value_or(std::string());
      s.PageKinds.at(i + 1) = pages[i].kind;
    }
    s.PageCount = static_cast<std::int32_t>(pages.size());
    SetLessonTitle(p, *n);
  }
  p.Form3->ShowCommand1();
}

void SetLessonTitle(Session& p, std::int32_t n) {
  Form1& form = p.Form1.get();
  form.lblTitle.caption = ShapeArabic("hg]vs " + std::string(LessonOrdinal(n)));
  // A lesson number outside the table has no title in the chosen language.
  const auto& titles = p.state.LessonTitles;
  const auto i = static_cast<std::size_t>(n);
  if (n >= 0 && i < titles.size()) FitLessonTitles(p, titles[i]);
}

}  // namespace quenlory::velmor
