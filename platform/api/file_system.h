// The file system as the programs see it: Windows paths ("C:\Quenlory\Data\ZuQ.ini",
// "Z:\media\cd\Setup.exe"), matched without regard to letter case, with the DOS
// attributes read-only, hidden and system. Backends translate to the host.
//
// Course data is outside input: inside drive C (the learner's installed
// courses) and below each folder given to refuseLinksBelow (a CD), a path
// that goes through a symbolic link, or names one, is refused by every
// operation as if nothing were there, so nothing is read or written outside
// what the path names. Only regular files are ever opened: a FIFO, socket or
// device is neither a file nor a folder, and reading one never waits.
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
  // Reads up to `count` bytes at `offset`; fewer at the end of the file.
  // std::nullopt on a read error.
  virtual std::optional<std::string> readAt(std::uint64_t offset, std::size_t count) = 0;
  // The bytes the file held when it was opened, mapped read-only, for a reader
  // that looks at many small pieces spread over a large file (a copy through
  // readAt costs more than the pieces); valid while this object lives.
  // std::nullopt when the backend does not map (then readAt is the way).
  // Files that the programs replace are renamed into place, which leaves a
  // mapping whole; only another program cutting the file short in place
  // while it is mapped would fault the reader.
  virtual std::optional<std::string_view> mapped() { return std::nullopt; }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // An ordinary file: exists, is not a folder and is neither hidden nor system.
  // This is what "a file exists" means throughout the programs.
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
  // Copies a file, replacing the destination unless it is read-only. The copy
  // is written beside the destination and renamed over it, so the destination
  // is never left half-written.
  virtual bool copyFile(const std::string& from, const std::string& to) = 0;
  // Renames a file or folder; fails when the destination exists.
  virtual bool rename(const std::string& from, const std::string& to) = 0;

  // The whole file, when it is no larger than maxBytes; std::nullopt when it is
  // missing, unreadable or larger.
  virtual std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) = 0;
  // Creates or replaces the file with the bytes. An existing path is never
  // opened for writing: the bytes go to a new file renamed over it.
  virtual bool writeFile(const std::string& path, const std::string& bytes) = 0;
  // Writes a new copy beside the file and renames it over the old one, so a
  // crash or a full disk leaves either the old or the new content. Fails on a
  // read-only file. Keeps the old file's attributes.
  virtual bool replaceFile(const std::string& path, const std::string& bytes) = 0;
  // replaceFile for a scratch file, read back soon and then thrown away: no
  // reader finds it half-written, but it need not survive a crash, so it is
  // not forced to the disk.
  virtual bool replaceScratchFile(const std::string& path, const std::string& bytes) {
    return replaceFile(path, bytes);
  }
  virtual std::unique_ptr<ReadableFile> openForReading(const std::string& path) = 0;
  virtual std::optional<std::uint64_t> fileSize(const std::string& path) = 0;

  // Names of the files (not folders) directly in a folder, hidden and system
  // ones included, sorted without regard to case. Empty when there is no folder.
  virtual std::vector<std::string> listFiles(const std::string& folder) = 0;
  virtual std::vector<std::string> listFolders(const std::string& folder) = 0;
  // Names of the entries directly in a folder that are in neither list (a
  // refused link, a FIFO, a socket, a device), for a copier to say what it
  // left out; sorted as the lists are.
  virtual std::vector<std::string> listOtherEntries(const std::string&) { return {}; }

  // Below this folder (a course's root outside drive C: a CD, a media folder)
  // links are refused as they are in drive C; the folder itself may be
  // reached through links. Holds for the file system's life. A backend
  // without links ignores it.
  virtual void refuseLinksBelow(const std::string&) {}

  // The host path a Windows path names (existing components in their real
  // letter case, a missing last one as given); std::nullopt when the path lies
  // on no mapped drive or cannot be resolved.
  virtual std::optional<std::string> hostPath(const std::string& path) = 0;
  // The Windows path of a host path ("C:\..." inside drive C, otherwise "Z:\...").
  virtual std::string windowsPath(const std::string& hostPath) = 0;

  // Lets those who may read the regular file run it as a program (a desktop
  // starts a launcher only when it may). False when the backend has no such
  // permission or the path names no regular file.
  virtual bool makeExecutable(const std::string&) { return false; }
};

}  // namespace quenlory::platform
