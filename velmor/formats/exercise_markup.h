// A lesson page's exercise markup: anchors ("<a " ... "</a>") with target (href),
// key (after "ily") and text. The first target "_j_N", "_m_N" or "_c_N" declares a
// matching, true-or-false or ordering exercise of N items: questions keyed
// "j_qI_KEY", a matching's answers "j_aI".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/format_fault.h"
#include "velmor/formats/link_names.h"

namespace quenlory::formats {

// One anchor of the page.
struct ExerciseLink {
  std::string Markup;      // "<a " through "</a>", every CR LF pair removed
  std::string Target;      // the href value, or "-"
  std::string Text;        // the visible text, or "-"
  std::string Key;         // the value found by "ily" in the opening tag, or "-"
  std::size_t Offset = 0;  // where "<a " stands in the page
};

enum ExerciseKindNumber : std::int32_t { kNoExercise = 0, kMatching = 1, kTrueFalse = 2, kOrdering = 3 };

// The exercise links' prefixes (link_names.h) by the kind they declare.
inline constexpr std::string_view kTrueFalsePrefix = kExerciseLinkPrefixes[0];
inline constexpr std::string_view kMatchingPrefix = kExerciseLinkPrefixes[1];
inline constexpr std::string_view kOrderingPrefix = kExerciseLinkPrefixes[2];
inline constexpr std::string_view kQuestionKey = "j_q";  // "j_qI_KEY"
inline constexpr std::string_view kAnswerKey = "j_a";    // "j_aI"
// A question key's own part starts here: "j_q1_" is five characters.
inline constexpr std::size_t kKeyStart = 5;

// The tables hold this many anchors and items; a page's surplus is ignored.
inline constexpr std::size_t kMaxExerciseLinks = 300;
inline constexpr std::int32_t kMaxExerciseItems = 30;

// What one board opening reads from its page; item tables start at 1 (0 stays empty).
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

// The page's anchors in order, at most `limit`; an anchor never closed ends the scan.
std::vector<ExerciseLink> ReadPageLinks(std::string_view page, std::size_t limit = kMaxExerciseLinks);

// Kind, count, questions, answers and keys from the links read (what BuildExercise
// does after LoadHtmlTag); a count above kMaxExerciseItems is cut to it.
void ReadExerciseItems(ExerciseTables& t);

// --- the exercise as a record, for those who write pages (exercise_record.cpp)

struct ExerciseItem {
  std::string text;  // the question or statement
  std::string key;   // matching: the answer's number; true or false: "1" or "0"; ordering: the place
  bool operator==(const ExerciseItem&) const = default;
};

struct ExerciseRecord {
  std::int32_t kind = kNoExercise;
  std::string start;                 // the text of the link that opens the board
  std::vector<ExerciseItem> items;   // 1 to kMaxExerciseItems
  std::vector<std::string> answers;  // matching only: the answer of each number
  bool operator==(const ExerciseRecord&) const = default;
};

// The markup of an exercise, which the build puts in place of a page's marker.
std::string WriteExerciseMarkup(const ExerciseRecord& exercise);

// What in `page` (named `file`) the board would misread or skip: anchors past
// kMaxExerciseLinks, a count outside 1 to kMaxExerciseItems, an item without its
// question (or matching answer), a key out of its kind's range, an item past the
// count. Each names the declaring anchor's line and "exercise TARGET".
std::vector<FormatFault> ExerciseFaults(std::string_view page, std::string_view file = {});

// The page's exercise as the board reads it, or its first fault; a page without
// one reads as kind kNoExercise.
Parsed<ExerciseRecord> ReadExercise(std::string_view page, std::string_view file = {});

}  // namespace quenlory::formats
