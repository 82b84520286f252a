// File operations the installer's steps share.
#pragma once

#include <string>

namespace quenlory::platform {
class FileSystem;
}

namespace quenlory::setup {

// Deletes the file, read-only too; false when it is still there.
bool ClearAndDelete(platform::FileSystem& fs, const std::string& path);

// A file of any attributes (hidden and system ones too) is at the path.
bool AnyFileAt(platform::FileSystem& fs, const std::string& path);

// A listed name that stays in its folder when joined to it: one component.
bool IsPlainFileName(const std::string& name);

// The installer's folder (the CD) without a trailing "\" ("C:" at a root);
// from here on no path below it goes through a link.
std::string CdFolder(platform::FileSystem& fs, const std::string& programFolder);

}  // namespace quenlory::setup
