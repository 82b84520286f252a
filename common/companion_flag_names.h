// The flags the courseware writes and its loading indicator reads in the
// per-user store, in the course's own section (common/companion_section.h).
#pragma once

namespace quenlory::common {

inline constexpr const char* kCompanionApp = "zuq\\Orlendis";
inline constexpr const char* kCompanionSection = "Verb";     // the course in "C:\Quenlory"
inline constexpr const char* kCompanionVisible = "Visible";  // a lesson page is being prepared
inline constexpr const char* kCompanionNothing = "Nothing";  // the courseware has ended
// The courseware's process, written before it starts its indicator: the
// indicator ends once that process is gone or a later start writes its own.
inline constexpr const char* kCompanionOwner = "Owner";
inline constexpr const char* kCompanionTrue = "True";
inline constexpr const char* kCompanionFalse = "False";

}  // namespace quenlory::common
