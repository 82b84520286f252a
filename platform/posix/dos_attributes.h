// The hidden and system bits of host files: in user.DOSATTRIB, or a folder's
// sidecar file where there are no user xattrs. Read-only is the write
// permission, not kept here.
#pragma once

#include <cstdint>

#include "platform/posix/path_mapper.h"

namespace quenlory::platform::posix {

enum class AttributeStorage {
  Auto,                // extended attributes where the file system has them, else the sidecar
  ExtendedAttributes,  // extended attributes only
  SidecarFile,         // the sidecar only
};

class DosAttributeStore {
 public:
  explicit DosAttributeStore(AttributeStorage storage) : storage_(storage) {}

  // The entry's stored bits, read-only excepted.
  std::uint32_t get(const HostPath& entry) const;
  // Sets the hidden and system bits to those in `bits`, keeping other stored bits.
  bool setHiddenSystem(const HostPath& entry, std::uint32_t bits);

  // For a new file renamed over its target: stage() stores `bits` on it where
  // they travel with it, settle() after the rename stores the rest.
  bool stage(int fd, std::uint32_t bits, bool& staged);
  bool settle(const HostPath& target, std::uint32_t bits, bool staged);

  // The entry was removed, or is new: no bits stay recorded under its name.
  void forget(const HostPath& entry);
  void moved(const HostPath& from, const HostPath& to);

 private:
  bool usesXattr() const { return storage_ != AttributeStorage::SidecarFile; }
  bool usesSidecar() const { return storage_ != AttributeStorage::ExtendedAttributes; }
  std::uint32_t storedBits(const HostPath& entry) const;

  AttributeStorage storage_;
};

}  // namespace quenlory::platform::posix
