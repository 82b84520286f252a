// The files behind a word card: how a link name becomes the base name of a
// word or a sentence, and how word, sentence and translation files read.
// These files come from the course media, so every reader is bounded and
// takes whatever bytes it finds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::velmor {

// The first line of a word or sentence file.
inline constexpr std::string_view kWordFileHeader = "[ZuQ]";
// The fields of a word file's second line: headword (0) to kind code (11).
inline constexpr std::size_t kWordFieldCount = 12;
// No more than this is read of a word, sentence or translation file.
inline constexpr std::size_t kMaxWordFileBytes = 64 * 1024;

struct WordName {
  std::string base;       // the name of the word's files, without extension
  bool sentence = false;  // a sentence: its translation goes to the popup
};

// The base name of a link name on the page whose file name is
// `currentPageFile`: on a "_q" page every name is a sentence; "ss_" loses its
// first letter (a case-sensitive test); a leading "s_" (any case) marks a
// sentence and is dropped.
WordName WordNameOf(std::string_view fName, std::string_view currentPageFile);

// Up to `count` lines from the start of a file; a line ends in CR LF, a bare
// CR or a bare LF. Fewer lines when the file has fewer, none when it is
// missing or not a file. Only the first kMaxWordFileBytes are read.
std::vector<std::string> ReadFirstLines(platform::FileSystem& files, const std::string& path, std::size_t count);

// The fields of a word file's second line, split at every ";".
std::vector<std::string> SplitFields(std::string_view line);
// Field i, empty when the line has fewer fields.
std::string FieldOf(const std::vector<std::string>& fields, std::size_t i);

// What the popup shows for a sentence file's second line: field 4; the whole
// line when it has no ";"; with fewer than five fields the last one that is
// not empty (where a shorter line puts its translation); nothing when all
// of them are empty.
std::optional<std::string> SentenceTranslation(std::string_view line);

}  // namespace quenlory::velmor
