// How large a file of a course CD may be, so that the installer refuses a CD
// that would fill the disk (a sparse file of gigabytes takes a few blocks on
// the CD and all of them once copied) before it copies anything.
//
// The rule, by the file's extension (letter case ignored):
//   .s .htm .html             a page              16 MiB
//   .jpg .jpeg .gif .bmp .png a picture           16 MiB
//   .inf .ini                 a settings, language or lesson file  4 MiB
//   .wav .mp3                 a sound             64 MiB
//   .swf .dll                 a movie             64 MiB
//   .ttf                      a font              64 MiB
//   .ex .exe                  a program            1 GiB
//   anything else             a course file      256 MiB
// and all the files copied together 4 GiB. The courseware's readers bound
// the same formats as the first rows do; the table belongs with the course's
// formats once they have a library of their own.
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
