// The courseware's OK boxes: fixed texts in the system code page, program title.
#pragma once

#include <string>

namespace quenlory::velmor {

struct Session;

inline constexpr const char* kProgramTitle = "Velmor";

void ShowMessage(Session& p, const std::string& text);

}  // namespace quenlory::velmor
