#include "velmor/shell/page_printing.h"

#include "common/failures.h"
#include "common/text.h"
#include "velmor/content/course_paths.h"
#include "velmor/content/media_names.h"
#include "velmor/shell/program_content.h"
#include "velmor/content/whole_file.h"
#include "velmor/shell/messages.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

// A page bigger than this is not a course page.
constexpr std::uint64_t kMaxPrintedPageBytes = 64ull * 1024 * 1024;

}  // namespace

std::optional<std::string> MakeSelfPrintingPage(const std::string& page) {
  const std::size_t end = common::FindNoCase(page, "</body>");
  if (end == std::string::npos) return std::nullopt;
  std::string text = page.substr(0, end) + kPrintScript + page.substr(end);
  text = common::ReplaceAllNoCase(text, "/voice.gif", "/voice2.gif");
  return common::ReplaceAllNoCase(text, "/pen.gif", "/pen2.gif");
}

void PrintPage(Program& p) {
  ProgramState& s = p.state;
  platform::FileSystem& fs = p.platform.files;
  // The page's file below the cache's M1 by the rule the fetch took it by: a
  // name the rule refuses is a copy that is missing.
  const std::optional<std::string> copy = JoinCoursePath(s.CacheM1Folder, s.CurrentPageFile);
  if (copy) common::Step([&] { DecodePage(p, EncipheredPageOf(*copy), 0); });
  std::string page;
  common::Step([&] { page = fs.readFile(s.TempPage, kMaxPrintedPageBytes).value_or(""); });
  common::Step([&] { fs.deleteFile(s.TempPage); });
  const std::optional<std::string> printed = MakeSelfPrintingPage(page);
  if (!printed) {
    ShowMessage(p, "Can not print this page! Error no 2");
    return;
  }
  common::Step([&] { ReplaceWholeFile(fs, s.TempPage, *printed + "\r\n"); });
  common::Step([&] { p.Form1->WB5.navigate2(s.TempPage); });
}

}  // namespace quenlory::velmor
