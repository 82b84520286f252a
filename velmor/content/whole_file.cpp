#include "velmor/content/whole_file.h"

#include "platform/api/file_system.h"

namespace quenlory::velmor {

bool ReplaceWholeFile(platform::FileSystem& fs, const std::string& path, const std::string& bytes, FileUse use) {
  const auto old = fs.attributes(path);
  if (old && (old->directory || old->readOnly)) return false;
  if (!(use == FileUse::Scratch ? fs.replaceScratchFile(path, bytes) : fs.replaceFile(path, bytes))) return false;
  // The file written takes the place of a deleted one: no hidden or system
  // bit carries over from the old copy.
  if (old && (old->hidden || old->system)) fs.setAttributes(path, platform::FileAttributes{});
  return true;
}

}  // namespace quenlory::velmor
