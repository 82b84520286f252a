// zuq course check for pack archives: each read by the courseware's walk and
// compared with the folder files it must hold.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "velmor/formats/format_fault.h"

namespace quenlory::platform {
class ReadableFile;
}

namespace quenlory::zuq {

// The bytes of a CD-relative file, or nullopt when it cannot be read.
using ReadCourseBytes = std::function<std::optional<std::string>(const std::string& relative)>;

// The problems of the archive `file` (field: what, why): refused by the courseware,
// a member with no file (`members`: lower-case name -> CD file), unlike its file or
// over `largest`, a file missing from it. Faults' file is left for the caller.
std::vector<formats::FormatFault> PackArchiveProblems(platform::ReadableFile& file, std::uint8_t shift,
                                                      const std::map<std::string, std::string>& members,
                                                      std::uint64_t largest, const ReadCourseBytes& read);

}  // namespace quenlory::zuq
