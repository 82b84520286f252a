// File operations the installer's steps share.
#pragma once

#include <string>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::setup {

// Clears the attributes of the file, so that a read-only one can go too, and
// deletes it. False when it is still there.
bool ClearAndDelete(platform::FileSystem& fs, const std::string& path);

// A file of any attributes (hidden and system ones too) is at the path.
bool AnyFileAt(platform::FileSystem& fs, const std::string& path);

// A listed name that stays in its folder when joined to it: one component.
bool IsPlainFileName(const std::string& name);

}  // namespace quenlory::setup
