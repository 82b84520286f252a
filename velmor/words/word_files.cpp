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
  if (name.starts_with("ss_")) name.erase(0, 1);
  WordName result;
  if (StartsWithNoCase(name, "s_")) {
    name.erase(0, 2);
    result.sentence = true;
  }
  result.base = std::move(name);
  return result;
}

std::vector<std::string> ReadFirstLines(platform::FileSystem& files, const std::string& path, std::size_t count) {
  std::vector<std::string> lines;
  if (!files.fileExists(path)) return lines;
  const std::unique_ptr<platform::ReadableFile> file = files.openForReading(path);
  if (!file) return lines;
  const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file->size(), kMaxWordFileBytes));
  const std::optional<std::string> bytes = file->readAt(0, size);
  if (!bytes) return lines;
  const std::string_view text = *bytes;
  std::size_t start = 0;
  while (lines.size() < count && start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(';', start);
    fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::string FieldOf(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

std::optional<std::string> SentenceTranslation(std::string_view line) {
  const std::vector<std::string> fields = SplitFields(line);
  if (fields.size() == 1) return fields[0];
  if (fields.size() > 4) return fields[4];
  for (auto it = fields.rbegin(); it != fields.rend(); ++it)
    if (!it->empty()) return *it;
  return std::nullopt;
}

}  // namespace quenlory::velmor
