// The notice shown in place of a page that cannot be read or deciphered: the
// edition's words, never the random characters the bytes would show.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

struct Program;

// What an edition whose language file has no "DamagedPage" says.
inline constexpr std::string_view kBuiltInDamagedPageText =
    "This page of the course is damaged and cannot be shown. To mend it, reinstall the course.";

// The notice: `text` (Windows-1256) over the damaged file's name, both
// HTML-escaped, in `font` when that is a plain font name.
std::string DamagedPageNotice(std::string_view text, std::string_view font, std::string_view pageFile);

// Writes the notice for `source` at `destination` (the temporary page the
// browser is sent to); failures are ignored, leaving the browser no page.
void WriteDamagedPageNotice(Program& p, const std::string& source, const std::string& destination);

}  // namespace quenlory::velmor
