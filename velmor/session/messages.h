// The courseware's OK message boxes: fixed texts in the system's code page,
// under the program's title.
#pragma once

#include <string>

namespace quenlory::velmor {

struct Session;

inline constexpr const char* kProgramTitle = "Velmor";

void ShowMessage(Session& p, const std::string& text);

}  // namespace quenlory::velmor
