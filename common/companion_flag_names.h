// Where the courseware and its loading indicator meet: two flags in the
// per-user settings store, written by the one and read by the other. The
// section is the course's own (CompanionSection, common/companion_section.h);
// kCompanionSection is that of the course installed in "C:\Quenlory".
#pragma once

namespace quenlory::common {

inline constexpr const char* kCompanionApp = "zuq\\Orlendis";
inline constexpr const char* kCompanionSection = "Verb";
inline constexpr const char* kCompanionVisible = "Visible";  // a lesson page is being prepared
inline constexpr const char* kCompanionNothing = "Nothing";  // the courseware has ended
// The courseware's process (ProcessLauncher::ownProcess), written before it
// starts its indicator: the indicator ends once that process is gone or a
// later start of the courseware has written its own.
inline constexpr const char* kCompanionOwner = "Owner";
inline constexpr const char* kCompanionTrue = "True";
inline constexpr const char* kCompanionFalse = "False";

}  // namespace quenlory::common
