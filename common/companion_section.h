// Which section of the per-user store holds one installed course's companion
// flags. Each course folder has its own, so a course running beside another
// steers only its own indicator and a second course's start never rewrites
// the first's flags.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::common {

// The course installed in "C:\Quenlory" keeps the plain section "Verb". Any
// other program folder gets "Verb " + the folder, ASCII letters in upper case
// (Windows names a folder without regard to case, as the store compares
// section names) and one final backslash or slash dropped, with every byte
// that a section header cannot hold or would lose written as "%XX" (two
// upper-case hex digits): controls, blanks, "%", "[" and "]".
// "Z:\Courses\Arabic 2" -> "Verb Z:\COURSES\ARABIC%202". Two folders get
// the same section only when Windows names them the same folder.
std::string CompanionSection(std::string_view programFolder);

}  // namespace quenlory::common
