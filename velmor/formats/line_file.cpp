/*
 * Splits short text files into lines under a fixed byte limit and makes the faults their readers
 * and writers share. FirstLines gives the bounded view; CutByReadBound compares it with an
 * unbounded split to see whether the limit touches the lines wanted. WriteLines holds output to
 * the same limit.
 */
#include "velmor/formats/line_file.h"

namespace quenlory::formats {

namespace {

// A break at the very end starts no further line: "a\r\n" gives one line, while "a\n\nb" gives
// three, the middle one empty.
std::vector<std::string> SplitLines(std::string_view text, std::size_t count) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (lines.size() < count && start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR LF is one break, so it is stepped over whole; otherwise its LF would yield an extra empty
    // line.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> FirstLines(std::string_view bytes, std::size_t count) {
  return SplitLines(bytes.substr(0, kMaxWordFileBytes), count);
}

std::optional<FormatFault> CutByReadBound(std::string_view bytes, std::size_t count, const std::string& file) {
  if (bytes.size() <= kMaxWordFileBytes) return std::nullopt;
  const std::vector<std::string> whole = SplitLines(bytes, count);
  const std::vector<std::string> read = FirstLines(bytes, count);
  // Size alone is no fault: a large file passes when its first `count` lines come out the same
  // from both splits.
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (i >= read.size() || read[i] != whole[i])
      return FormatFault{
          file, i + 1, "",
          "runs past the first " + std::to_string(kMaxWordFileBytes) + " bytes, all of the file the courseware reads"};
  return std::nullopt;
}

std::optional<FormatFault> HeaderFault(const std::vector<std::string>& lines, std::string_view header,
                                       const std::string& file) {
  if (lines.empty() || lines[0] != header)
    return FormatFault{file, 1, "header", "the first line is not " + std::string(header)};
  if (lines.size() < 2) return FormatFault{file, 2, "", "no second line"};
  return std::nullopt;
}

std::optional<FormatFault> LineBreakFault(std::string_view text, const std::string& file, std::size_t line,
                                          const std::string& field) {
  if (text.find_first_of("\r\n") == std::string_view::npos) return std::nullopt;
  return FormatFault{file, line, field, "a line break would end the line early"};
}

Parsed<std::string> WriteLines(const std::vector<std::string>& lines, const std::string& file) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += kLineEnd;
  }
  // The line ends count too: 64 lines of 1022 characters make exactly 65536 bytes and pass.
  if (bytes.size() > kMaxWordFileBytes)
    return FormatFault{file, 0, "",
                       "the file would be " + std::to_string(bytes.size()) + " bytes, more than the " +
                           std::to_string(kMaxWordFileBytes) + " the courseware reads"};
  return bytes;
}

}  // namespace quenlory::formats
