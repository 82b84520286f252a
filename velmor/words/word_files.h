// The files behind a word card: a link name's word or sentence base name, and the
// bounded read of a word, sentence or translation file (formats: word_file.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmor/formats/word_file.h"

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::velmor {

// The word files' rules under the names the card's tests read them by.
using formats::FieldOf;
using formats::kMaxWordFileBytes;
using formats::SentenceTranslation;
using formats::SplitFields;

struct WordName {
  std::string base;       // the name of the word's files, without extension
  bool sentence = false;  // a sentence: its translation goes to the popup
};

// The base name of a link on the page `currentPageFile`: on a "_q" page every name
// is a sentence; "ss_" loses its first letter (case-sensitive); a leading "s_"
// (any case) marks a sentence and is dropped.
WordName WordNameOf(std::string_view fName, std::string_view currentPageFile);

// The first `maxBytes` of a file; nothing when missing, not a file or unreadable.
std::optional<std::string> ReadWordFileStart(platform::FileSystem& files, const std::string& path,
                                             std::size_t maxBytes = kMaxWordFileBytes);

// Up to `count` lines from a file's start (formats::FirstLines); none when missing.
std::vector<std::string> ReadFirstLines(platform::FileSystem& files, const std::string& path, std::size_t count);

}  // namespace quenlory::velmor
