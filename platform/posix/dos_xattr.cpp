/*
 * Keeps DOS attribute bits as text in one extended attribute and reads them back. The two writers,
 * by path and by open descriptor, share one pattern: zero bits remove the attribute, other bits
 * are formatted and set. Outcome then turns the result into a status and must run straight after
 * the system call, since it reads errno.
 */
#include "platform/posix/dos_xattr.h"

#include <sys/xattr.h>

#include <cerrno>
#include <string_view>

#include "platform/posix/dos_attribute_bits.h"

namespace quenlory::platform::posix {

namespace {

XattrStatus StatusOf(int error) {
  if (error == ENOTSUP || error == EOPNOTSUPP) return XattrStatus::Unsupported;
  return XattrStatus::Failed;
}

XattrStatus Outcome(long result, bool removing) {
  if (result == 0) return XattrStatus::Ok;
  // Clearing bits that were never stored is already the wanted state, so it counts as success.
  if (removing && errno == ENODATA) return XattrStatus::Ok;
  return StatusOf(errno);
}

}  // namespace

XattrBits ReadDosXattr(const std::string& path) {
  // Longer than "0xffffffff" and a NUL: another form, no attributes.
  char value[16];
  const ssize_t n = getxattr(path.c_str(), kDosAttributeXattr, value, sizeof value);
  if (n >= 0) {
    const auto bits = ParseDosAttributes(std::string_view(value, static_cast<std::size_t>(n)));
    return {XattrStatus::Ok, bits.value_or(0)};
  }
  // ERANGE means the value is longer than the 16-byte buffer, so it reads as no bits rather than
  // as a failure.
  if (errno == ENODATA || errno == ERANGE) return {XattrStatus::Ok, 0};
  return {StatusOf(errno), 0};
}

XattrStatus WriteDosXattr(const std::string& path, std::uint32_t bits) {
  if (bits == 0) return Outcome(removexattr(path.c_str(), kDosAttributeXattr), true);
  const std::string text = FormatDosAttributes(bits);
  return Outcome(setxattr(path.c_str(), kDosAttributeXattr, text.data(), text.size(), 0), false);
}

XattrStatus WriteDosXattr(int fd, std::uint32_t bits) {
  if (bits == 0) return Outcome(fremovexattr(fd, kDosAttributeXattr), true);
  const std::string text = FormatDosAttributes(bits);
  return Outcome(fsetxattr(fd, kDosAttributeXattr, text.data(), text.size(), 0), false);
}

}  // namespace quenlory::platform::posix
