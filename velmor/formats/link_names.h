// The names a page's links give (their address's file name) and what they name:
// a lesson ("le<n>") on the index page; on a lesson page an exercise ("_m_", "_j_",
// "_c_" ...), a word pair ("head;tail") or one word or sentence.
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
// Lessons 1 to kLessonsMade have pages: a higher link gets "this lesson has not
// been made", and the build makes none above it.
inline constexpr std::int32_t kLessonsMade = 24;

// Whether `linkName` has the lesson prefix (any case) and something after it.
bool IsLessonLinkName(std::string_view linkName);
// A lesson link's number: the whole number from its third character; nullopt if none.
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
// A word pair's two names, trimmed; nullopt without the separator.
std::optional<std::pair<std::string, std::string>> WordPairNames(std::string_view linkName);

}  // namespace quenlory::formats
