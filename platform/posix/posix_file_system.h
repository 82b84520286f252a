// The file system on the host: drive-mapped paths, read-only as the write
// permission, hidden and system in the attribute store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/file_system.h"
#include "platform/posix/dos_attributes.h"
#include "platform/posix/drive_map.h"
#include "platform/posix/host_files.h"
#include "platform/posix/path_mapper.h"
#include "platform/posix/read_cache.h"

namespace quenlory::platform::posix {

class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(const DriveMap& drives, AttributeStorage storage = AttributeStorage::Auto);

  bool fileExists(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  std::optional<FileAttributes> attributes(const std::string& path) override;
  // Read-only clears every write permission; clearing it gives the owner
  // write permission back.
  bool setAttributes(const std::string& path, const FileAttributes& attrs) override;

  bool createFolder(const std::string& path) override;
  // Fails on a read-only folder, as Windows does.
  bool removeFolder(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  // The copy takes the source's permissions (read-only and execute included)
  // and its hidden and system bits, as Windows' CopyFile does.
  bool copyFile(const std::string& from, const std::string& to) override;
  // Within one host file system; a change of letter case alone is allowed.
  bool rename(const std::string& from, const std::string& to) override;

  std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override;
  // Fails on a read-only file, as Windows does.
  bool writeFile(const std::string& path, const std::string& bytes) override;
  // The new copy takes the old file's owner, permissions and attribute bits.
  bool replaceFile(const std::string& path, const std::string& bytes) override;
  bool replaceScratchFile(const std::string& path, const std::string& bytes) override;
  std::unique_ptr<ReadableFile> openForReading(const std::string& path) override;
  std::optional<std::uint64_t> fileSize(const std::string& path) override;

  // Links count as their target where followed; refused links, FIFOs,
  // sockets and devices are in neither list.
  std::vector<std::string> listFiles(const std::string& folder) override;
  std::vector<std::string> listFolders(const std::string& folder) override;
  std::vector<std::string> listOtherEntries(const std::string& folder) override;
  void refuseLinksBelow(const std::string& folder) override;

  std::optional<std::string> hostPath(const std::string& path) override;
  std::string windowsPath(const std::string& hostPath) override;
  // Execute permission wherever there is read permission; a link is not followed.
  bool makeExecutable(const std::string& path) override;

 private:
  bool replace(const std::string& path, const std::string& bytes, Durability durability);

  PathMapper paths_;
  DosAttributeStore attributes_;
  ReadCache readCache_;  // whole files read lately (readFile)
};

}  // namespace quenlory::platform::posix
