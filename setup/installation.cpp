#include "setup/installation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/failures.h"
#include "common/folder_text.h"
#include "common/ini.h"
#include "common/private_profile.h"
#include "common/text.h"
#include "setup/cd_bounds.h"
#include "setup/file_steps.h"
#include "setup/fonts_and_shortcuts.h"
#include "setup/install_folders.h"
#include "setup/installer.h"
#include "velmor/formats/settings_file.h"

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

// One row of the copy, planned before anything is copied.
struct RowCopy {
  std::string target;
  std::string source;
  std::vector<std::string> names;  // the files lying directly in the source that are copied
};

void Log(Installer& in, const std::string& line) { in.log.push_back(line); }

// Code from whoever made the CD: never run, never installed.
bool IsCdScriptOrLauncher(const std::string& name) {
  const std::string lower = common::ToLowerAscii(name);
  return lower == "setup.ba" || lower == "setup.bat" || lower == "velmor.lnk";
}

// A row's files to copy: all but Setup and the CD's script and shortcut
// (which are logged).
std::vector<std::string> FilesToCopy(Installer& in, const std::string& source) {
  in.Form1.File1.path = source;
  std::vector<std::string> names;
  for (const std::string& name : in.Form1.File1.items()) {
    if (common::ToLowerAscii(name) == "setup.exe") continue;
    if (!IsPlainFileName(name))
      Log(in, "Not installed: a name in " + source + " that is not one file name");
    else if (IsCdScriptOrLauncher(name))
      Log(in, "Not installed: " + source + "\\" + name +
                  " (the installer writes its own launcher and runs nothing from the CD)");
    else
      names.push_back(name);
  }
  return names;
}

std::vector<RowCopy> PlanCopy(Installer& in, const std::string& ownFolder) {
  std::vector<RowCopy> plan;
  for (const InstallFolder& row : kInstallFolders) {
    RowCopy copy{.target = std::string(row.target), .source = ownFolder + std::string(row.sourceSuffix), .names = {}};
    Step([&] {
      if (!in.platform.files.folderExists(copy.source)) return;
      copy.names = FilesToCopy(in, copy.source);
      for (const std::string& name : in.platform.files.listOtherEntries(copy.source))
        Log(in, "Not installed: " + copy.source + "\\" + name + " (a link, or not a regular file)");
    });
    plan.push_back(std::move(copy));
  }
  return plan;
}

// The refusal for the first file past its bound or past the total; else none.
std::optional<std::string> OversizedFile(Installer& in, const std::vector<RowCopy>& plan) {
  std::uint64_t total = 0;
  for (const RowCopy& row : plan)
    for (const std::string& name : row.names) {
      const std::string path = row.source + "\\" + name;
      const std::uint64_t size = in.platform.files.fileSize(path).value_or(0);
      const FileBound bound = CdFileBound(name);
      if (size > bound.bytes)
        return path + " is larger than " + std::string(bound.what) + " may be (" + BoundText(bound.bytes) + ")";
      total += size;
      if (total > kMaxCdTotalBytes) return "The files of the CD come to more than " + BoundText(kMaxCdTotalBytes);
    }
  return std::nullopt;
}

// A CD past the bounds is not installed: the learner is told which file.
void RefuseCd(Installer& in, const std::string& reason) {
  Form1& f = in.Form1;
  ShowFileStatus(in, "");
  ShowStatus(in, kCdRefused);
  in.platform.toolkit.messageBox(reason + ". Nothing was installed.", "Error");
  f.Command2.enabled = true;
}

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

// The log, replaced whole; an installation that left nothing out says so.
void WriteInstallLog(Installer& in) {
  std::string text = "Installed from " + common::WithoutTrailingBackslash(in.platform.processes.programFolder()) +
                     "\r\n";
  if (in.log.empty()) text += "Every file was installed.\r\n";
  for (const std::string& line : in.log) text += line + "\r\n";
  in.platform.files.replaceFile(std::string(kInstallLog), text);
}

// The wait before the launchers, counted down on the file line.
void ShowBatchWait(Installer& in) {
  in.batchWaitSecondsLeft = kBatchWaitMs / 1000;
  in.Form1.Timer2.interval = 1000;
  in.Form1.Timer2.enabled = true;
  ShowFileStatus(in, "Please wait... " + std::to_string(in.batchWaitSecondsLeft) + " s");
}

}  // namespace

void Install(Installer& in) {
  Form1& f = in.Form1;
  ShowStatus(in, "Installing, please wait...");
  f.Command2.enabled = false;
  f.Command1.enabled = false;
  RunInstallation(in);
}

void RunInstallation(Installer& in) {
  Form1& f = in.Form1;
  const std::string ownFolder = CdFolder(in.platform.files, in.platform.processes.programFolder());
  in.log.clear();
  const std::vector<RowCopy> plan = PlanCopy(in, ownFolder);
  std::optional<std::string> refusal;
  Step([&] { refusal = OversizedFile(in, plan); });
  if (refusal) {
    RefuseCd(in, *refusal);
    return;
  }
  CopyCount count;
  for (const RowCopy& row : plan) count.total += static_cast<int>(row.names.size());
  for (const RowCopy& row : plan) Step([&] { CopyInstallFolder(in, row, count); });
  Step([&] { FinishProgramFiles(in); });
  Step([&] { WriteInstallLog(in); });
  ShowFileStatus(in, "");
  ShowStatus(in, "Installing Arabic Language Files...");
  Step([&] { InstallFonts(in); });
  // What the course's batch file did here, the installer has done itself.
  ShowStatus(in, "Registering files...");
  f.Timer1.tag = kWaitingAfterBatch;
  f.Timer1.interval = kBatchWaitMs;
  f.Timer1.enabled = true;
  ShowBatchWait(in);
}

// The shipped programs become runnable; the CD's launcher and an old
// installation's batch file go.
void FinishProgramFiles(Installer& in) {
  platform::FileSystem& fs = in.platform.files;
  for (std::string_view name :
       {"Velmor.exe", "Vesk.exe", "Setup.bat", "Velmor.lnk", "Autorun.inf", "Setup.exe", "Autorun.exe"})
    Step([&] { fs.setAttributes(kFolder + "\\" + std::string(name), {}); });
  Step([&] { in.platform.toolkit.processPendingMessages(); });
  for (std::string_view name : {"Velmor.exe", "Vesk.exe", "setup.bat", "setup.ba", "Setup.exe", "Autorun.exe"})
    Step([&] { fs.deleteFile(kFolder + "\\" + std::string(name)); });
  struct Rename {
    std::string_view from;
    std::string_view to;
  };
  for (const Rename r : {Rename{"Velmor.ex", "Velmor.exe"}, Rename{"Vesk.ex", "Vesk.exe"}})
    Step([&] {
      const std::string program = kFolder + "\\" + std::string(r.to);
      if (fs.rename(kFolder + "\\" + std::string(r.from), program)) fs.makeExecutable(program);
    });
}

void ShowFileStatus(Installer& in, const std::string& text) {
  in.Form1.Label4.caption = text;
  in.Form1.Label4.refresh();
}

bool WriteMediaPath(Installer& in) {
  return RecordMediaLocation(in, common::WithTrailingBackslash(in.platform.processes.programFolder()));
}

bool RecordMediaLocation(Installer& in, const std::string& location) {
  return common::WritePrivateProfileString(in.platform.files, formats::kSettingsSection,
                                           formats::settings_key::kUrlPath, location,
                                           kFolder + "\\" + std::string(formats::kSettingsFile));
}

void Timer2Tick(Installer& in) {
  const int left = in.batchWaitSecondsLeft = std::max(0, in.batchWaitSecondsLeft - 1);
  if (left == 0) in.Form1.Timer2.enabled = false;
  ShowFileStatus(in, left == 0 ? "" : "Please wait... " + std::to_string(left) + " s");
}

void Timer1Tick(Installer& in) {
  const std::string tag = in.Form1.Timer1.tag;
  if (tag == kWaitingAfterBatch)
    PlaceShortcuts(in);
  else if (tag == kWaitingAfterShortcuts)
    ShowFinished(in);
}

// Every failure is ignored: the window cannot close before the sequence ends.
void PlaceShortcuts(Installer& in) {
  Form1& f = in.Form1;
  platform::FileSystem& fs = in.platform.files;
  f.Timer2.enabled = false;
  ShowFileStatus(in, "");
  ShowStatus(in, "Creating Shortcut files...");
  in.mediaPathRecorded = false;
  in.installFolderRecorded = false;
  Step([&] { in.mediaPathRecorded = WriteMediaPath(in); });
  // A CD folder no settings line can hold (a line end in it): the install
  // folder is recorded rather than the CD's own value.
  if (!in.mediaPathRecorded) Step([&] { in.installFolderRecorded = RecordMediaLocation(in, kFolder + "\\"); });
  std::optional<std::string> launcher;
  Step([&] { launcher = LauncherText(in); });
  in.launcherMade = launcher.has_value();
  in.desktopLauncherPlaced = false;
  in.menuLauncher.reset();
  if (launcher) {
    Step([&] { in.desktopLauncherPlaced = PlaceDesktopLauncher(in, *launcher); });
    Step([&] { in.menuLauncher = PlaceMenuLauncher(in, *launcher); });
  }
  for (std::string_view name : {"Velmor.lnk", "setup.bat", "autorun.inf"})
    Step([&] { ClearAndDelete(fs, kFolder + "\\" + std::string(name)); });
  Step([&] { in.platform.toolkit.processPendingMessages(); });
  f.Timer1.tag = kWaitingAfterShortcuts;
  f.Timer1.interval = 2000;
}

void ShowFinished(Installer& in) {
  Form1& f = in.Form1;
  if (in.mediaPathRecorded) {
    f.Label2.caption = kInstalledText;
  } else {
    f.Label2.caption = kMediaPathNotRecorded;
    f.Label4.caption = in.installFolderRecorded ? kMediaFromInstallFolder : kMediaPathFileStatus;
  }
  f.Command2.enabled = true;
  f.Command1.visible = false;
  f.Check1.visible = true;
  f.Timer1.interval = 9000;
  f.Timer1.enabled = false;
  f.Command2.caption = "Run";
  // No desktop launcher: say where to start it (the menu, else the program).
  if (in.desktopLauncherPlaced) return;
  auto onHost = [&](const std::string& path) { return in.platform.files.hostPath(path).value_or(path); };
  const std::string program = onHost(kFolder + "\\Velmor.exe");
  std::string text;
  if (!in.launcherMade)
    text = "No launcher could be written for Tavenmoor 4: start it with " + program;
  else if (in.menuLauncher)
    text = "No desktop folder was found. Tavenmoor 4 is in the menu: " + onHost(*in.menuLauncher);
  else
    text = "No desktop folder and no menu folder were found: start Tavenmoor 4 with " + program;
  in.platform.toolkit.messageBox(text, "Tavenmoor 4 Installation");
}

void Check1Click(Installer& in) {
  Form1& f = in.Form1;
  f.Command2.caption = f.Check1.value == 0 ? "Close" : "Run";
}

void Leave(Installer& in) {
  Form1& f = in.Form1;
  if (f.Check1.visible && f.Check1.value == 1)
    Step([&] { in.platform.processes.startProgram(kFolder + "\\Velmor.exe", WindowStyle::Normal); });
  in.platform.toolkit.endProgram();
}

}  // namespace quenlory::setup
