/*
 * Runs the installation as a chain that outlives the click starting it. Install copies the rows of
 * kInstallFolders, finishes the program files, installs the fonts and starts the batch file, then
 * returns with Timer1 and Timer2 running. Timer1's tag carries the chain on: "1" places the
 * shortcuts, "2" shows the end, while Timer2 counts the wait down. Results of the late steps are
 * kept in the Installer, where ShowFinished reads them. The steps are wrapped in Step one by one,
 * so a failed one does not keep the next from running.
 */
#include "setup/installation.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/failures.h"
#include "common/folder_text.h"
#include "common/ini.h"
#include "common/private_profile.h"
#include "common/text.h"
#include "setup/file_steps.h"
#include "setup/fonts_and_shortcuts.h"
#include "setup/install_folders.h"
#include "setup/installer.h"

namespace quenlory::setup {

using common::Step;
using platform::WindowStyle;

namespace {

const std::string kFolder(kInstallFolder);

void ShowStatus(Installer& in, const std::string& text) {
  in.Form1.Label2.caption = text;
  in.Form1.Label2.refresh();
}

// What the copy has done so far, for the file line.
struct CopyCount {
  int done = 0;
  int total = 0;
};

// The files of a row's source folder that are copied: every one lying
// directly in it but Setup itself.
std::vector<std::string> FilesToCopy(Installer& in, const std::string& source) {
  in.Form1.File1.path = source;
  std::vector<std::string> names;
  // The name is compared in lower case, so "SETUP.EXE" is left out too.
  for (const std::string& name : in.Form1.File1.items())
    if (common::ToLowerAscii(name) != "setup.exe" && IsPlainFileName(name)) names.push_back(name);
  return names;
}

// One file of a row: the old copy goes first, so that a read-only one is
// replaced too. The copy itself is written beside the target and renamed.
void CopyInstallFile(Installer& in, const std::string& source, const std::string& target, const std::string& name,
                     CopyCount& count) {
  platform::FileSystem& fs = in.platform.files;
  const std::string to = target + "\\" + name;
  // A Step apart from the copy's: if the old file cannot be deleted, the copy is still tried.
  Step([&] {
    if (AnyFileAt(fs, to)) ClearAndDelete(fs, to);
  });
  // Counted before the copy, so a file that fails still moves the line on, from "(3 of 20)" to "(4
  // of 20)".
  ++count.done;
  ShowFileStatus(in, "Copying.. " + name + "  (" + std::to_string(count.done) + " of " + std::to_string(count.total) +
                         ")");
  Step([&] { fs.copyFile(source + "\\" + name, to); });
  // The window stays live while the copying goes on.
  Step([&] { in.platform.toolkit.processPendingMessages(); });
}

void CopyInstallFolder(Installer& in, const std::string& ownFolder, const InstallFolder& row, CopyCount& count) {
  platform::FileSystem& fs = in.platform.files;
  const std::string target(row.target);
  const std::string source = ownFolder + std::string(row.sourceSuffix);
  // Made before the source is looked for, so the target folder is there even when its source is
  // missing.
  Step([&] { fs.createFolder(target); });
  if (!fs.folderExists(source)) {
    in.platform.toolkit.messageBox("Path not found: " + source, "Error");
    return;
  }
  // The names are listed once, before the first copy. Each file has its own Step, so one failure
  // costs that file and not the rest of the row.
  for (const std::string& name : FilesToCopy(in, source))
    Step([&] { CopyInstallFile(in, source, target, name, count); });
}

// The wait after the batch file, counted down on the file line each second.
void ShowBatchWait(Installer& in) {
  // 9000 ms / 1000 gives 9, the first number shown.
  in.batchWaitSecondsLeft = kBatchWaitMs / 1000;
  in.Form1.Timer2.interval = 1000;
  in.Form1.Timer2.enabled = true;
  ShowFileStatus(in, "Please wait... " + std::to_string(in.batchWaitSecondsLeft) + " s");
}

}  // namespace

void Install(Installer& in) {
  Form1& f = in.Form1;
  ShowStatus(in, "Installing, please wait...");
  // The copying processes window messages, so an enabled Command1 could start a second run inside
  // this one, and Command2 could end the program halfway.
  f.Command2.enabled = false;
  f.Command1.enabled = false;
  RunInstallation(in);
}

void RunInstallation(Installer& in) {
  Form1& f = in.Form1;
  const std::string ownFolder = common::WithoutTrailingBackslash(in.platform.processes.programFolder());
  CopyCount count;
  // A first pass only counts, so that "of N" is right from the first file on. With the installer
  // in "D:\Course\", the row "\Data" is read from "D:\Course\Data". A missing folder adds nothing
  // here; CopyInstallFolder reports it.
  for (const InstallFolder& row : kInstallFolders) {
    const std::string source = ownFolder + std::string(row.sourceSuffix);
    Step([&] {
      if (in.platform.files.folderExists(source)) count.total += static_cast<int>(FilesToCopy(in, source).size());
    });
  }
  // The table lists a parent before its subfolders, which createFolder relies on: "Data" comes
  // before "Data\New", and that before "Data\New\sounds".
  for (const InstallFolder& row : kInstallFolders) Step([&] { CopyInstallFolder(in, ownFolder, row, count); });
  Step([&] { FinishProgramFiles(in); });
  ShowFileStatus(in, "");
  ShowStatus(in, "Installing Arabic Language Files...");
  Step([&] { InstallFonts(in); });
  ShowStatus(in, "Registering files...");
  Step([&] { RunSetupBatch(in); });
  // From here the timer drives the sequence: this function returns, and the first tick, after 9 s,
  // finds tag "1".
  f.Timer1.tag = kWaitingAfterBatch;
  f.Timer1.interval = kBatchWaitMs;
  f.Timer1.enabled = true;
  ShowBatchWait(in);
}

void FinishProgramFiles(Installer& in) {
  platform::FileSystem& fs = in.platform.files;
  // Attributes are emptied first, because a read-only file would resist the deletions and renames
  // below.
  for (std::string_view name :
       {"Velmor.exe", "Vesk.exe", "Setup.bat", "Velmor.lnk", "Autorun.inf", "Setup.exe", "Autorun.exe"})
    Step([&] { fs.setAttributes(kFolder + "\\" + std::string(name), {}); });
  Step([&] { in.platform.toolkit.processPendingMessages(); });
  // Frees the names that the renames need: "Velmor.exe" must be gone before "Velmor.ex" can become
  // it.
  for (std::string_view name : {"Velmor.exe", "Vesk.exe", "setup.bat", "Setup.exe", "Autorun.exe"})
    Step([&] { fs.deleteFile(kFolder + "\\" + std::string(name)); });
  struct Rename {
    std::string_view from;
    std::string_view to;
  };
  for (const Rename r : {Rename{"Velmor.ex", "Velmor.exe"}, Rename{"Vesk.ex", "Vesk.exe"},
                         Rename{"setup.ba", "setup.bat"}})
    Step([&] { fs.rename(kFolder + "\\" + std::string(r.from), kFolder + "\\" + std::string(r.to)); });
}

void ShowFileStatus(Installer& in, const std::string& text) {
  in.Form1.Label4.caption = text;
  in.Form1.Label4.refresh();
}

bool WriteMediaPath(Installer& in) {
  // The folder is stored with its trailing backslash, unlike the form used for building the copy
  // sources.
  return common::WritePrivateProfileString(in.platform.files, "ZuQSetting", "URLPath",
                                           common::WithTrailingBackslash(in.platform.processes.programFolder()),
                                           kFolder + "\\Data\\ZuQ.ini");
}

void RunSetupBatch(Installer& in) {
  in.platform.processes.startProgram(kFolder + "\\Setup.bat", WindowStyle::MinimizedNoFocus);
}

void Timer2Tick(Installer& in) {
  // Nine ticks take 9 down to 0; the ninth stops Timer2 and empties the line. The lower bound
  // keeps an extra tick from showing "-1 s".
  const int left = in.batchWaitSecondsLeft = std::max(0, in.batchWaitSecondsLeft - 1);
  if (left == 0) in.Form1.Timer2.enabled = false;
  ShowFileStatus(in, left == 0 ? "" : "Please wait... " + std::to_string(left) + " s");
}

void Timer1Tick(Installer& in) {
  const std::string tag = in.Form1.Timer1.tag;
  // One tick runs one step: PlaceShortcuts sets the tag to "2", which is left for the next tick.
  if (tag == kWaitingAfterBatch)
    PlaceShortcuts(in);
  else if (tag == kWaitingAfterShortcuts)
    ShowFinished(in);
}

// A failure here must not stop the sequence: the window cannot be closed
// before it is finished, so every step's failure is ignored.
void PlaceShortcuts(Installer& in) {
  Form1& f = in.Form1;
  platform::FileSystem& fs = in.platform.files;
  // Both timers come due at about 9 s. If Timer1 is first, a later countdown tick would write over
  // the file line.
  f.Timer2.enabled = false;
  ShowFileStatus(in, "");
  ShowStatus(in, "Creating Shortcut files...");
  // Cleared first, so a write that fails inside its Step leaves it false.
  in.mediaPathRecorded = false;
  Step([&] { in.mediaPathRecorded = WriteMediaPath(in); });
  Step([&] { in.desktopLauncherPlaced = CopyDesktopShortcut(in); });
  Step([&] { in.menuLauncher = CopyStartMenuShortcut(in); });
  for (std::string_view name : {"Velmor.lnk", "setup.bat", "autorun.inf"})
    Step([&] { ClearAndDelete(fs, kFolder + "\\" + std::string(name)); });
  Step([&] { in.platform.toolkit.processPendingMessages(); });
  // Timer1 is still enabled, so a new tag and interval are enough to bring the next step.
  f.Timer1.tag = kWaitingAfterShortcuts;
  f.Timer1.interval = 2000;
}

void ShowFinished(Installer& in) {
  Form1& f = in.Form1;
  if (in.mediaPathRecorded) {
    f.Label2.caption = kInstalledText;
  } else {
    f.Label2.caption = kMediaPathNotRecorded;
    f.Label4.caption = kMediaPathFileStatus;
  }
  f.Command2.enabled = true;
  f.Command1.visible = false;
  f.Check1.visible = true;
  f.Timer1.interval = 9000;
  // Without this the tag "2" would bring ShowFinished, and its message box, back every 9 s.
  f.Timer1.enabled = false;
  f.Command2.caption = "Run";
  // Without a desktop folder the learner needs to know where to start the
  // course from: the menu entry, or else the program itself.
  if (in.desktopLauncherPlaced) return;
  // Falls back to the Windows path when there is no host path for it.
  auto onHost = [&](const std::string& path) { return in.platform.files.hostPath(path).value_or(path); };
  in.platform.toolkit.messageBox(
      in.menuLauncher ? "No desktop folder was found. Tavenmoor 4 is in the menu: " + onHost(*in.menuLauncher)
                      : "No desktop folder and no menu folder were found: start Tavenmoor 4 with " +
                            onHost(kFolder + "\\Velmor.exe"),
      "Tavenmoor 4 Installation");
}

void Check1Click(Installer& in) {
  Form1& f = in.Form1;
  f.Command2.caption = f.Check1.value == 0 ? "Close" : "Run";
}

void Leave(Installer& in) {
  Form1& f = in.Form1;
  // Check1 counts only once it is visible, which ShowFinished sees to. A failed start still
  // reaches endProgram.
  if (f.Check1.visible && f.Check1.value == 1)
    Step([&] { in.platform.processes.startProgram(kFolder + "\\Velmor.exe", WindowStyle::Normal); });
  in.platform.toolkit.endProgram();
}

}  // namespace quenlory::setup
