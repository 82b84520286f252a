// The pictures list "media/pictures.txt": a picture a line, "name codepoint[+codepoint...]",
// blank and "#" lines skipped. The name becomes Images/<name>.jpg, so it is a link name.
#pragma once

#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

// The list's pictures as "name codepoints\n" lines in order; each bad line is a fault of `file` in `errors`.
std::string ReadPicturesList(const std::string& text, const std::string& file, std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
