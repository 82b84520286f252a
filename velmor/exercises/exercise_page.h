// The exercise inside a lesson page: its anchors read into the link table,
// and the kind, item count, texts and keys derived from them. The readers
// work on the page's text alone; LocateExercisePage and ReadExercisePage
// find and decipher the page of the program's current lesson page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::velmor {

struct Session;

// One anchor of the page.
struct ExerciseLink {
  std::string Markup;  // "<a " through "</a>", every CR LF pair removed
  std::string Target;  // the href value, or "-"
  std::string Text;    // the visible text, or "-"
  std::string Key;     // the value found by "ily" in the opening tag, or "-"
};

enum ExerciseKindNumber : std::int32_t { kNoExercise = 0, kMatching = 1, kTrueFalse = 2, kOrdering = 3 };

// The tables hold this many anchors and items; a page's surplus is ignored.
inline constexpr std::size_t kMaxExerciseLinks = 300;
inline constexpr std::int32_t kMaxExerciseItems = 30;

// What one opening of the board reads from its page. Item tables are used
// from position 1; position 0 stays empty.
struct ExerciseTables {
  std::vector<ExerciseLink> Links;  // LinkCount is Links.size()
  std::int32_t ExerciseKind = kNoExercise;
  std::int32_t ItemCount = 0;
  std::array<std::string, kMaxExerciseItems + 1> Questions{};
  std::array<std::string, kMaxExerciseItems + 1> Answers{};
  std::array<std::string, kMaxExerciseItems + 1> AnswerKeys{};
};

std::string ReadLinkTarget(std::string_view markup);
std::string ReadLinkKey(std::string_view markup);
std::string ReadLinkText(std::string_view markup);

// The anchors of a page's text in page order, at most kMaxExerciseLinks.
// An anchor that is never closed ends the scan.
std::vector<ExerciseLink> ReadPageLinks(std::string_view page);

// Kind, count, questions, answers and keys from the links already read
// (BuildExercise's steps after LoadHtmlTag). A declared count above
// kMaxExerciseItems is cut to it.
void ReadExerciseItems(ExerciseTables& t);

// The enciphered copy of the current lesson page: "m1\" in the program
// folder, the page's file name with ".s" for its extension.
std::string LocateExercisePage(Session& p);

// The page at `path` deciphered through TempPage, which is deleted again;
// empty when there is no file or it cannot be read.
std::string ReadExercisePage(Session& p, const std::string& path);

}  // namespace quenlory::velmor
