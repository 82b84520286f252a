// How large a CD's files may be, by extension (the table in cd_bounds.cpp),
// and all of them together: a CD that would fill the disk is refused before
// anything is copied (a sparse file takes a few blocks on the CD, all once
// copied). The page, picture and profile rows are the courseware's own bounds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenlory::setup {

struct FileBound {
  std::uint64_t bytes;
  std::string_view what;  // "a page", for the message that names the file
};

inline constexpr std::uint64_t kMiB = 1024u * 1024u;
inline constexpr std::uint64_t kMaxCdTotalBytes = 4096u * kMiB;

// The bound for a file of that name.
FileBound CdFileBound(std::string_view name);

// "16 MiB", "1 GiB": a bound as the messages say it.
std::string BoundText(std::uint64_t bytes);

}  // namespace quenlory::setup
