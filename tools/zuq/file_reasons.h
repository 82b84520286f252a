// Why a file named on zuq's command line cannot be read or written, in words for its user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/api/file_system.h"

namespace quenlory::zuq {

// "no such file", "is a folder", "is larger than the limit of N bytes (it
// has M)", "cannot be read"; nullopt when a read of at most maxBytes works.
std::optional<std::string> WhyUnreadable(platform::FileSystem& fs, const std::string& file, std::uint64_t maxBytes);

// Why replacing `file` whole would fail: "is a folder", "is read-only", "is larger
// than the limit ...", "its folder does not exist"; nullopt when none holds.
std::optional<std::string> WhyUnwritable(platform::FileSystem& fs, const std::string& file, std::uint64_t maxBytes);

}  // namespace quenlory::zuq
