#include "velmor/shell/page_printing.h"

#include "common/failures.h"
#include "common/text.h"
#include "velmor/content/media_fetcher.h"
#include "velmor/content/media_names.h"
#include "velmor/content/whole_file.h"
#include "velmor/formats/page_cipher.h"
#include "velmor/session/messages.h"
#include "velmor/shell/program.h"
#include "velmor/shell/program_content.h"

namespace quenlory::velmor {

std::optional<std::string> MakeSelfPrintingPage(const std::string& page) {
  const std::size_t end = common::FindNoCase(page, "</body>");
  if (end == std::string::npos) return std::nullopt;
  // Placed just before the end tag, the script runs once the page's content has been parsed.
  std::string text = page.substr(0, end) + kPrintScript + page.substr(end);
  // The slash ties the match to a whole file name: "/open.gif" does not contain "/pen.gif".
  text = common::ReplaceAllNoCase(text, "/voice.gif", "/voice2.gif");
  return common::ReplaceAllNoCase(text, "/pen.gif", "/pen2.gif");
}

void PrintPage(Program& p) {
  ProgramState& s = p.state;
  platform::FileSystem& fs = p.platform.files;
  // Where the fetch put the page, as OpenCurrentPage finds it: CacheM1Folder
  // and the file name name it only in folder and pack mode (a URL's name
  // after the last "/" reads "M1\x.s"). A refused path is a missing copy.
  std::optional<std::string> copy;
  if (s.CurrentPage >= 0 && static_cast<std::size_t>(s.CurrentPage) < s.PagePaths.size())
    copy = CachePathOf(ContentSettingsOf(s), s.PagePaths[static_cast<std::size_t>(s.CurrentPage)]);
  if (copy) common::Step([&] { DecodePage(p, EncipheredPageOf(*copy), 0); });
  std::string page;
  common::Step([&] { page = fs.readFile(s.TempPage, formats::kMaxPageBytes).value_or(""); });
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
