// The files behind a word card: how a link name becomes the base name of a
// word or a sentence, and the bounded read of the start of a word, sentence
// or translation file. Their formats are velmor/formats' (word_file.h).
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

// The base name of a link name on the page whose file name is
// `currentPageFile`: on a "_q" page every name is a sentence; "ss_" loses its
// first letter (a case-sensitive test); a leading "s_" (any case) marks a
// sentence and is dropped.
WordName WordNameOf(std::string_view fName, std::string_view currentPageFile);

// The first `maxBytes` of a file; nothing when it is missing, not a file or
// cannot be read.
std::optional<std::string> ReadWordFileStart(platform::FileSystem& files, const std::string& path,
                                             std::size_t maxBytes = kMaxWordFileBytes);

// Up to `count` lines from the start of a file (formats::FirstLines); none
// when it is missing or not a file.
std::vector<std::string> ReadFirstLines(platform::FileSystem& files, const std::string& path, std::size_t count);

}  // namespace quenlory::velmor
