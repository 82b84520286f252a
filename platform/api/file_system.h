// The file system as the programs see it: Windows paths matched without
// regard to case, with the DOS attributes read-only, hidden and system.
// Course data is outside input: in drive C and below each refuseLinksBelow
// folder, a path through or naming a symbolic link is refused as if nothing
// were there. Only regular files are opened: a FIFO, socket or device is
// neither file nor folder, so a read never waits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlory::platform {

struct FileAttributes {
  bool readOnly = false;
  bool hidden = false;
  bool system = false;
  bool directory = false;
};

// Which version of a file is open: equal stamps mean the same, unchanged
// file (a rewrite or a file renamed into its place gives a new stamp).
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// An open file for reading at offsets: the pack reader walks archives with it
// without loading them whole.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  virtual std::uint64_t size() const = 0;
  // The version opened; std::nullopt when the backend cannot tell, and then
  // nothing derived from the file may be kept for later.
  virtual std::optional<FileStamp> stamp() const { return std::nullopt; }
  // Up to `count` bytes at `offset`, fewer at the end; std::nullopt on error.
  virtual std::optional<std::string> readAt(std::uint64_t offset, std::size_t count) = 0;
  // The file's bytes mapped read-only, for many small reads over a large file;
  // valid while this object lives; std::nullopt when the backend cannot map.
  // The programs replace files by renaming, which leaves a mapping whole; only
  // another program cutting the file short in place would fault the reader.
  virtual std::optional<std::string_view> mapped() { return std::nullopt; }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // What "a file exists" means to the programs: not a folder, hidden or system.
  virtual bool fileExists(const std::string& path) = 0;
  virtual bool folderExists(const std::string& path) = 0;
  // Attributes of a file or folder; std::nullopt when nothing is there.
  virtual std::optional<FileAttributes> attributes(const std::string& path) = 0;
  // Sets read-only, hidden and system (directory is ignored). Normal = all false.
  virtual bool setAttributes(const std::string& path, const FileAttributes& attrs) = 0;

  // Creates one folder; fails when it exists or its parent does not.
  virtual bool createFolder(const std::string& path) = 0;
  // Removes an empty folder.
  virtual bool removeFolder(const std::string& path) = 0;
  // Deletes a file; fails on a read-only file, as Windows does. A path
  // naming a symbolic link removes the link, never what it names.
  virtual bool deleteFile(const std::string& path) = 0;
  // Copies a file over the destination unless that is read-only, by a copy
  // beside it renamed over it: never half-written.
  virtual bool copyFile(const std::string& from, const std::string& to) = 0;
  // Renames a file or folder; fails when the destination exists.
  virtual bool rename(const std::string& from, const std::string& to) = 0;

  // The whole file, when it is no larger than maxBytes; std::nullopt when it is
  // missing, unreadable or larger.
  virtual std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) = 0;
  // Creates or replaces the file; the bytes go to a new file renamed over it.
  virtual bool writeFile(const std::string& path, const std::string& bytes) = 0;
  // A new copy renamed over the file, so a crash or full disk leaves the old
  // or the new content; fails on a read-only file; keeps its attributes.
  virtual bool replaceFile(const std::string& path, const std::string& bytes) = 0;
  // replaceFile for a scratch file: never half-written, not forced to disk.
  virtual bool replaceScratchFile(const std::string& path, const std::string& bytes) {
    return replaceFile(path, bytes);
  }
  virtual std::unique_ptr<ReadableFile> openForReading(const std::string& path) = 0;
  virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;

  // Names of the files (not folders) directly in a folder, hidden and system
  // ones included, sorted without regard to case. Empty when there is no folder.
  virtual std::vector<std::string> listFiles(const std::string& folder) = 0;
  virtual std::vector<std::string> listFolders(const std::string& folder) = 0;
  // Entries in neither list (a refused link, a FIFO, a socket, a device), for
  // a copier to say what it left out; sorted as the lists are.
  virtual std::vector<std::string> listOtherEntries(const std::string&) { return {}; }

  // Below this folder (a course root outside drive C: a CD) links are refused
  // as in drive C, for the file system's life; the folder itself may be
  // reached through links.
  virtual void refuseLinksBelow(const std::string&) {}

  // The host path of a Windows path (existing components in their real case);
  // std::nullopt on no mapped drive or when it cannot be resolved.
  virtual std::optional<std::string> hostPath(const std::string& path) = 0;
  // The Windows path of a host path ("C:\..." inside drive C, otherwise "Z:\...").
  virtual std::string windowsPath(const std::string& hostPath) = 0;

  // Lets those who may read the regular file run it (a desktop starts only a
  // launcher it may run); false without such a permission or regular file.
  virtual bool makeExecutable(const std::string&) { return false; }
};

}  // namespace quenlory::platform
