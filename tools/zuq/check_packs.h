// zuq course check's part for pack archives: an archive read by the
// courseware's walk and compared with the folder files it must hold.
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

// The problems of the archive open as `file` (field: what, why): refused by
// the courseware, a member with no file (`members`: lower-case name -> the
// CD-relative file), a member unlike its file or larger than `largest`, a
// file missing from it. Each fault's file is left empty for the caller.
std::vector<formats::FormatFault> PackArchiveProblems(platform::ReadableFile& file, std::uint8_t shift,
                                                      const std::map<std::string, std::string>& members,
                                                      std::uint64_t largest, const ReadCourseBytes& read);

}  // namespace quenlory::zuq
