// DOS attributes in the extended attribute user.DOSATTRIB of a host file.
#pragma once

#include <cstdint>
#include <string>

namespace quenlory::platform::posix {

inline constexpr char kDosAttributeXattr[] = "user.DOSATTRIB";

enum class XattrStatus {
  Ok,
  Unsupported,  // the file system keeps no user extended attributes
  Failed,
};

struct XattrBits {
  XattrStatus status = XattrStatus::Failed;
  std::uint32_t bits = 0;  // no bits when absent or not in the text form
};

XattrBits ReadDosXattr(const std::string& path);
// Writes the bits in text form; no bits removes the attribute.
XattrStatus WriteDosXattr(const std::string& path, std::uint32_t bits);
XattrStatus WriteDosXattr(int fd, std::uint32_t bits);

}  // namespace quenlory::platform::posix
