// The per-user store section of one course's companion flags: one a course
// folder, so two courses running side by side never steer each other's.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::common {

// "Verb" for "C:\Quenlory"; otherwise "Verb " + the folder in ASCII upper case
// (Windows folder names ignore case), one final slash dropped, and controls,
// blanks, "%", "[" and "]" written as "%XX" (a header cannot hold them):
// "Z:\Courses\Arabic 2" -> "Verb Z:\COURSES\ARABIC%202". Two folders share a
// section only when Windows names them the same folder.
std::string CompanionSection(std::string_view programFolder);

}  // namespace quenlory::common
