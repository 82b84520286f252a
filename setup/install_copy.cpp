#include "setup/install_copy.h"

#include <optional>
#include <string>

#include "common/failures.h"
#include "setup/file_steps.h"
#include "setup/installation.h"
#include "setup/installer.h"

namespace quenlory::setup {

using common::Step;

namespace {

// The old copy goes first so a read-only one is replaced too; the new one is
// made writable, as the courseware writes into its folder and disc files
// arrive read-only.
void CopyInstallFile(Installer& in, const RowCopy& row, const std::string& name, CopyCount& count) {
  platform::FileSystem& fs = in.platform.files;
  const std::string to = row.target + "\\" + name;
  Step([&] {
    if (AnyFileAt(fs, to))
      ClearAndDelete(fs, to);
    else
      fs.deleteFile(to);  // a link in the file's place goes, never what it names
  });
  ++count.done;
  ShowFileStatus(in,
                 "Copying.. " + name + "  (" + std::to_string(count.done) + " of " + std::to_string(count.total) + ")");
  bool copied = false;
  Step([&] { copied = fs.copyFile(row.source + "\\" + name, to); });
  if (!copied) Log(in, "Not installed: " + row.source + "\\" + name + " could not be copied to " + to);
  Step([&] {
    const std::optional<platform::FileAttributes> attrs = fs.attributes(to);
    if (copied && attrs && attrs->readOnly) fs.setAttributes(to, {.hidden = attrs->hidden, .system = attrs->system});
  });
  // The window stays live while the copying goes on.
  Step([&] { in.platform.toolkit.processPendingMessages(); });
}

}  // namespace

void CopyInstallFolder(Installer& in, const RowCopy& row, CopyCount& count) {
  platform::FileSystem& fs = in.platform.files;
  Step([&] { fs.createFolder(row.target); });
  if (!fs.folderExists(row.source)) {
    in.platform.toolkit.messageBox("Path not found: " + row.source, "Error");
    return;
  }
  // A target that is no folder (a file, a link) is replaced: nothing is
  // written through it.
  if (!fs.folderExists(row.target) && fs.deleteFile(row.target)) {
    Log(in, "Replaced " + row.target + ", which was not a folder, by a folder");
    Step([&] { fs.createFolder(row.target); });
  }
  if (!fs.folderExists(row.target)) {
    Log(in, "Not installed: the files of " + row.source + ", since " + row.target + " is not a folder");
    return;
  }
  for (const std::string& name : row.names) Step([&] { CopyInstallFile(in, row, name, count); });
}

}  // namespace quenlory::setup
