// Writing a file of the cache or a deciphered page so that no reader ever
// finds it half-written.
#pragma once

#include <string>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::velmor {

// Puts `bytes` at `path` as a normal file: written beside it and renamed, so the
// old file stays whole until the new one is. A read-only file or folder there
// stays; false when nothing was written. A scratch file is not forced to the disk.
enum class FileUse { Kept, Scratch };
bool ReplaceWholeFile(platform::FileSystem& fs, const std::string& path, const std::string& bytes,
                      FileUse use = FileUse::Kept);

}  // namespace quenlory::velmor
