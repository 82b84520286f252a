/*
 * Turns a link's name into the base name of its files and reads a bounded start of such a file,
 * whole or split into lines.
 */
#include "velmor/words/word_files.h"

#include <algorithm>
#include <memory>

#include "common/text.h"
#include "platform/api/file_system.h"

namespace quenlory::velmor {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && common::EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

}  // namespace

WordName WordNameOf(std::string_view fName, std::string_view currentPageFile) {
  std::string name(fName);
  if (common::ContainsNoCase(currentPageFile, "_q") && !StartsWithNoCase(name, "s_")) name = "s_" + name;
  // Off a "_q" page "ss_12" becomes "s_12" here, then the sentence "12" below; a plain "12" stays
  // a word.
  if (name.starts_with("ss_")) name.erase(0, 1);
  WordName result;
  if (StartsWithNoCase(name, "s_")) {
    name.erase(0, 2);
    result.sentence = true;
  }
  result.base = std::move(name);
  return result;
}

std::optional<std::string> ReadWordFileStart(platform::FileSystem& files, const std::string& path,
                                             std::size_t maxBytes) {
  if (!files.fileExists(path)) return std::nullopt;
  const std::unique_ptr<platform::ReadableFile> file = files.openForReading(path);
  if (!file) return std::nullopt;
  // The smaller value is taken in 64 bits before narrowing, so a huge file's size cannot wrap to a
  // wrong length.
  const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), maxBytes));
  return file->readAt(0, size);
}

std::vector<std::string> ReadFirstLines(platform::FileSystem& files, const std::string& path, std::size_t count) {
  const std::optional<std::string> bytes = ReadWordFileStart(files, path);
  // Lines beyond the default byte limit are not seen, even when fewer than count were found.
  return bytes ? formats::FirstLines(*bytes, count) : std::vector<std::string>{};
}

}  // namespace quenlory::velmor
