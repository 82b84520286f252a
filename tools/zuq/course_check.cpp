/*
 * Finds, reads and lists the files of a course folder for the format checks, and gathers their
 * problem lines and counts into one result. Paths go through `find`, which `findFile`, `read` and
 * `filesIn` build on, so the rules on letter case and links are the same for them. Checks report
 * through `problem` and raise the public counters; `finish` comes last, since it prints those
 * totals and turns the problem count into the exit code.
 */
#include "tools/zuq/course_check.h"

#include <algorithm>

#include "common/text.h"
#include "platform/api/file_system.h"
#include "tools/zuq/command.h"
#include "velmor/content/course_paths.h"

namespace quenlory::zuq {

namespace fs = std::filesystem;

// The cast matters where char is signed: a Windows-1256 or UTF-8 byte of 0x80 or more would be
// negative and count as below 0x20.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

namespace {

// Keeps a problem on one line whatever bytes a file name holds: a tab is shown as \x09.
std::string Printable(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (!IsControl(c)) {
      shown += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
  }
  return shown;
}

}  // namespace

// A name can pass as a path yet not as a single file name; then CoursePathFault has no reason to
// give and the separator is the answer.
std::string NotAFileName(const std::string& name) {
  return velmor::CoursePathFault(name).value_or("it holds a separator");
}

// `out` is kept by reference and must outlive this object.
CheckedCourse::CheckedCourse(std::string cd, std::set<std::string> allowedMissing, std::ostream& out)
    : cd_(std::move(cd)), allowed_(std::move(allowedMissing)), out_(out) {}

void CheckedCourse::problem(const std::string& file, const std::string& what, const std::string& why) {
  out_ << Printable(file) << ": " << Printable(what) << ": " << Printable(why) << "\n";
  ++problems_;
}

int CheckedCourse::finish() {
  out_ << (problems_ == 0 ? "course check: no problems"
                          : "course check: " + std::to_string(problems_) + (problems_ == 1 ? " problem" : " problems"))
       << " in " << cd_ << " (" << pagesRead << " pages, " << wordsRead << " word and sentence files, " << archivesRead
       << " archives)\n";
  return problems_ == 0 ? kOk : kFailed;
}

// Walks down from the CD folder one part at a time. On a case-sensitive disk "m1/l1p1.s" still
// finds "M1/L1P1.S", through a scan of each folder where the exact name is absent.
std::optional<fs::path> CheckedCourse::find(const std::string& relative) const {
  const std::optional<std::vector<std::string_view>> parts = velmor::CoursePathComponents(relative);
  if (!parts) return std::nullopt;
  fs::path at = cd_;
  std::error_code ec;
  for (const std::string_view part : *parts) {
    std::optional<fs::path> match;
    // symlink_status looks at the link itself, so a dangling link counts as present here and is
    // then refused below.
    if (fs::symlink_status(at / part, ec).type() != fs::file_type::not_found) {
      match = at / part;
    } else {
      for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
        if (common::EqualsNoCase(it->path().filename().string(), part)) match = it->path();
    }
    if (!match || fs::is_symlink(fs::symlink_status(*match, ec))) return std::nullopt;
    at = *match;
  }
  return at;
}

std::optional<fs::path> CheckedCourse::findFile(const std::string& relative) const {
  // Only a regular file: a FIFO would hold the check, as it would the courseware.
  std::optional<fs::path> at = find(relative);
  std::error_code ec;
  if (at && !fs::is_regular_file(fs::symlink_status(*at, ec))) return std::nullopt;
  return at;
}

// A linear search, because the set's own lookup would tell letter case apart.
bool CheckedCourse::allowedMissing(const std::string& relative) const {
  return std::any_of(allowed_.begin(), allowed_.end(),
                     [&](const std::string& a) { return common::EqualsNoCase(a, relative); });
}

// The size is tested before any byte is loaded. A missing file and an oversized one both give
// nullopt, so a caller cannot tell them apart from the result.
std::optional<std::string> CheckedCourse::read(const std::string& relative) {
  const std::optional<fs::path> file = findFile(relative);
  if (!file) return std::nullopt;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(*file, ec);
  if (ec || size > kMaxCheckedFileBytes) return std::nullopt;
  return tool_.files().readFile(tool_.windowsPathOf(file->string()), kMaxCheckedFileBytes);
}

// Returns an empty list for a missing folder. Names are sorted because directory order is
// unspecified, and `once` keeps a second listing of the same folder from repeating a problem.
std::vector<std::string> CheckedCourse::filesIn(const std::string& folder) {
  std::vector<std::string> names;
  const std::optional<fs::path> at = find(folder);
  std::error_code ec;
  if (!at) return names;
  for (fs::directory_iterator it(*at, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (velmor::IsCourseFileName(name))
      names.push_back(name);
    else if (once("unnameable " + folder + "/" + name))
      problem(folder + "/" + name, "file name", "no course path can name it (" + NotAFileName(name) + ")");
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quenlory::zuq
