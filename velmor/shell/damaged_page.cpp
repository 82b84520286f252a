#include "velmor/shell/damaged_page.h"

#include <algorithm>

#include "common/failures.h"
#include "velmor/content/media_names.h"
#include "velmor/content/whole_file.h"
#include "velmor/shell/program.h"

namespace quenlory::velmor {

namespace {

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// A font name safe in a style sheet's quotes (letters, digits, blanks, "-",
// "_"); any other is left out and the browser's font stays.
bool IsPlainFontName(std::string_view font) {
  return !font.empty() && std::all_of(font.begin(), font.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_';
  });
}

}  // namespace

std::string DamagedPageNotice(std::string_view text, std::string_view font, std::string_view pageFile) {
  const std::string family = IsPlainFontName(font) ? "\"" + std::string(font) + "\", serif" : "serif";
  const std::string words = EscapeHtml(text);
  return "<html>\r\n<head>\r\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">\r\n"
         "<title>" +
         words +
         "</title>\r\n"
         "<style type=\"text/css\">\r\n"
         "body { margin: 0; padding: 64px 48px; background: #FFFFFF; color: #4B162B; font-family: " +
         family +
         "; font-size: 20px; text-align: center; }\r\n"
         ".file { margin-top: 32px; font-size: 13px; color: #7C636C; }\r\n"
         "</style>\r\n</head>\r\n<body>\r\n"
         "<p class=\"damaged\" dir=\"auto\">" +
         words + "</p>\r\n<p class=\"file\">" + EscapeHtml(pageFile) + "</p>\r\n</body>\r\n</html>\r\n";
}

void WriteDamagedPageNotice(Program& p, const std::string& source, const std::string& destination) {
  const ProgramState& s = p.state;
  const std::string_view text = s.DamagedPageText.empty() ? kBuiltInDamagedPageText : s.DamagedPageText;
  const std::string page = DamagedPageNotice(text, s.LanguageFont, FileNameOf(source));
  common::Step([&] { ReplaceWholeFile(p.platform.files, destination, page, FileUse::Scratch); });
}

}  // namespace quenlory::velmor
