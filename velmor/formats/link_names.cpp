/*
 * Sorts link names into lesson, exercise and word-pair links by text alone. The tests do not
 * exclude one another, so the order in which a caller tries them matters: "lemon;tree" passes as a
 * lesson link name and also splits as a word pair.
 */
#include "velmor/formats/link_names.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"

namespace quenlory::formats {

namespace {

// Leading and trailing spaces removed (tabs stay).
std::string TrimSpaces(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

bool IsLessonLinkName(std::string_view linkName) {
  return linkName.size() > kLessonLinkPrefix.size() &&
         common::EqualsNoCase(linkName.substr(0, kLessonLinkPrefix.size()), kLessonLinkPrefix);
}

// Does not check the prefix itself, only skips its length; IsLessonLinkName does the checking, and
// it accepts "lemon", for which no number is found here.
std::optional<std::int32_t> LessonLinkNumber(std::string_view linkName) {
  const std::size_t prefix = kLessonLinkPrefix.size();
  return common::ReadWholeNumber(linkName.size() > prefix ? linkName.substr(prefix) : std::string_view());
}

std::string LessonLinkName(std::int32_t lesson) { return std::string(kLessonLinkPrefix) + std::to_string(lesson); }

bool IsExerciseLinkName(std::string_view linkName) {
  return std::any_of(kExerciseLinkPrefixes.begin(), kExerciseLinkPrefixes.end(), [&](std::string_view prefix) {
    return linkName.size() > prefix.size() && common::EqualsNoCase(linkName.substr(0, prefix.size()), prefix);
  });
}

std::optional<std::pair<std::string, std::string>> WordPairNames(std::string_view linkName) {
  // Splits at the first separator: "a;b;c" gives "a" and "b;c". Either name may come back empty.
  const std::size_t at = linkName.find(kWordPairSeparator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair(TrimSpaces(linkName.substr(0, at)), TrimSpaces(linkName.substr(at + 1)));
}

}  // namespace quenlory::formats
