// The pictures list "media/pictures.txt": one picture a line, "name
// codepoint[+codepoint...]", blank lines and lines starting with "#" left
// out. The name becomes the file Images/<name>.jpg, so it is a link name.
#pragma once

#include <string>
#include <vector>

#include "tools/zuq/course_source.h"

namespace quenlory::zuq {

// The list's pictures, one "name codepoints\n" line each in their order;
// each line that is not one names itself in `errors` (as file `file`).
std::string ReadPicturesList(const std::string& text, const std::string& file, std::vector<SourceError>& errors);

}  // namespace quenlory::zuq
