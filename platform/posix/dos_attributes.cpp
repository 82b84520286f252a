/*
 * Reads and writes attribute bits in one of two places. The extended attribute comes first where
 * the mode allows it, and the sidecar takes over only when the attribute is reported as
 * unsupported; other failures do not fall through. Replacing a file takes stage, rename and settle
 * in that order, with the staged flag telling settle whether work is left.
 */
#include "platform/posix/dos_attributes.h"

#include "platform/posix/dos_attribute_bits.h"
#include "platform/posix/dos_sidecar.h"
#include "platform/posix/dos_xattr.h"

namespace quenlory::platform::posix {

namespace {

// A drive root's sidecar line would live in a folder outside the drive.
std::uint32_t SidecarBits(const HostPath& entry) {
  return entry.isDriveRoot() ? 0 : SidecarRead(entry.folder, entry.name);
}

bool SetSidecarBits(const HostPath& entry, std::uint32_t bits) {
  if (entry.isDriveRoot()) return bits == 0;
  return SidecarWrite(entry.folder, entry.name, bits);
}

}  // namespace

std::uint32_t DosAttributeStore::storedBits(const HostPath& entry) const {
  if (usesXattr()) {
    const XattrBits read = ReadDosXattr(entry.path);
    if (read.status != XattrStatus::Unsupported || !usesSidecar()) return read.bits;
  }
  return SidecarBits(entry);
}

std::uint32_t DosAttributeStore::get(const HostPath& entry) const { return storedBits(entry) & ~kDosReadOnly; }

bool DosAttributeStore::setHiddenSystem(const HostPath& entry, std::uint32_t bits) {
  const std::uint32_t mask = kDosHidden | kDosSystem | kDosReadOnly;
  // Clears the three low bits, then takes hidden and system from the caller: stored 0x23 with bits
  // 0x2 gives 0x20, then 0x22.
  const std::uint32_t wanted = (storedBits(entry) & ~mask) | (bits & (kDosHidden | kDosSystem));
  if (usesXattr()) {
    const XattrStatus status = WriteDosXattr(entry.path, wanted);
    if (status != XattrStatus::Unsupported || !usesSidecar()) return status == XattrStatus::Ok;
  }
  return SetSidecarBits(entry, wanted);
}

bool DosAttributeStore::stage(int fd, std::uint32_t bits, bool& staged) {
  staged = false;
  if (!usesXattr()) return true;
  const XattrStatus status = WriteDosXattr(fd, bits & ~kDosReadOnly);
  if (status == XattrStatus::Ok) {
    staged = true;
    return true;
  }
  // True with staged still false lets the caller go on to the rename, after which settle must
  // write the sidecar.
  return status == XattrStatus::Unsupported && usesSidecar();
}

bool DosAttributeStore::settle(const HostPath& target, std::uint32_t bits, bool staged) {
  if (staged) return true;
  // With no sidecar to write to, this succeeds only if there was nothing to store.
  if (!usesSidecar()) return (bits & ~kDosReadOnly) == 0;
  return SetSidecarBits(target, bits & ~kDosReadOnly);
}

void DosAttributeStore::forget(const HostPath& entry) {
  // Only the sidecar is keyed by name; an extended attribute belongs to the file and goes with it.
  if (usesSidecar()) SetSidecarBits(entry, 0);
}

void DosAttributeStore::moved(const HostPath& from, const HostPath& to) {
  if (usesSidecar() && !from.isDriveRoot() && !to.isDriveRoot())
    SidecarMove(from.folder, from.name, to.folder, to.name);
}

}  // namespace quenlory::platform::posix
