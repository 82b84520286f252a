// The page a learner sees in place of a course page that cannot be read or
// does not decipher to a document: the edition's words for it, never the
// random characters the bytes would show.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::velmor {

struct Program;

// What an edition whose language file has no "DamagedPage" says.
inline constexpr std::string_view kBuiltInDamagedPageText =
    "This page of the course is damaged and cannot be shown. To mend it, reinstall the course.";

// The notice page: `text` (Windows-1256, as the language file holds it) and
// the name of the damaged page file under it, both HTML-escaped, in the
// edition's `font` when that is a plain font name.
std::string DamagedPageNotice(std::string_view text, std::string_view font, std::string_view pageFile);

// Writes the notice for the page file `source` at `destination`, the
// temporary page the browser is sent to, in the current edition's words.
// Its failures are ignored: the browser then meets no page, as after any
// write that failed.
void WriteDamagedPageNotice(Program& p, const std::string& source, const std::string& destination);

}  // namespace quenlory::velmor
