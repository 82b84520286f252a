// The names a page's links give (the file name part of the link's address)
// and what each names: on the index page a lesson ("le<n>"), on a lesson
// page an exercise ("_m_", "_j_", "_c_" and more), two words at once
// ("head;tail") or one word or sentence.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quenlory::formats {

// The index page's lesson links: "le" and the lesson number ("le3").
inline constexpr std::string_view kLessonLinkPrefix = "le";
// Lessons 1 to kLessonsMade have pages: the courseware answers a link to a
// higher number with "this lesson has not been made", and the build makes
// no lesson above it.
inline constexpr std::int32_t kLessonsMade = 24;

// Whether `linkName` has the lesson links' prefix (any letter case) and
// something after it.
bool IsLessonLinkName(std::string_view linkName);
// The lesson number the courseware reads from a lesson link's name: the
// whole number from its third character on; nullopt when there is none.
std::optional<std::int32_t> LessonLinkNumber(std::string_view linkName);
// The name of the link to lesson n.
std::string LessonLinkName(std::int32_t lesson);
// Whether lesson n is one the courseware opens.
constexpr bool IsLessonMade(std::int32_t lesson) { return lesson >= 1 && lesson <= kLessonsMade; }

// The prefixes of a link that opens the page's exercise (any letter case).
inline constexpr std::array<std::string_view, 3> kExerciseLinkPrefixes = {"_m_", "_j_", "_c_"};
// An exercise link: one of the prefixes and at least one character after it.
bool IsExerciseLinkName(std::string_view linkName);

// "head;tail": the head's picture and card, then the tail's sound and card.
inline constexpr char kWordPairSeparator = ';';
// The two names of a word pair, each without surrounding spaces; nullopt
// for a name without the separator.
std::optional<std::pair<std::string, std::string>> WordPairNames(std::string_view linkName);

}  // namespace quenlory::formats
