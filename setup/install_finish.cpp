// The steps after the copy: the programs made runnable, the media location
// recorded, the launchers placed, the last status and the leaving.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/failures.h"
#include "common/folder_text.h"
#include "common/private_profile.h"
#include "setup/file_steps.h"
#include "setup/fonts_and_shortcuts.h"
#include "setup/install_folders.h"
#include "setup/installation.h"
#include "setup/installer.h"
#include "velmor/formats/settings_file.h"

namespace quenlory::setup {

using common::Step;
using platform::WindowStyle;

namespace {

// A std::string rather than the string_view itself, so that the paths below can be joined with +.
const std::string kFolder(kInstallFolder);

}  // namespace

// The shipped programs become runnable; the CD's launcher and an old
// installation's batch file go.
void FinishProgramFiles(Installer& in) {
  // The order counts: attributes are cleared so that read-only files can be deleted, and the old
  // programs are deleted so that their names are free for the renames at the end.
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
      // The CD's "Velmor.ex" becomes "Velmor.exe" here; it is made runnable only if the rename
      // worked.
      if (fs.rename(kFolder + "\\" + std::string(r.from), program)) fs.makeExecutable(program);
    });
}

bool WriteMediaPath(Installer& in) {
  // The recorded location ends in a backslash: a program folder "D:\Disc" is written as
  // "D:\Disc\".
  return RecordMediaLocation(in, common::WithTrailingBackslash(in.platform.processes.programFolder()));
}

bool RecordMediaLocation(Installer& in, const std::string& location) {
  return common::WritePrivateProfileString(in.platform.files, formats::kSettingsSection,
                                           formats::settings_key::kUrlPath, location,
                                           kFolder + "\\" + std::string(formats::kSettingsFile));
}

void Timer2Tick(Installer& in) {
  // Never falls below zero, even if a tick comes late. From 3 the line shows 2 s, then 1 s, and
  // the third tick clears it and stops the timer.
  const int left = in.batchWaitSecondsLeft = std::max(0, in.batchWaitSecondsLeft - 1);
  if (left == 0) in.Form1.Timer2.enabled = false;
  ShowFileStatus(in, left == 0 ? "" : "Please wait... " + std::to_string(left) + " s");
}

void Timer1Tick(Installer& in) {
  // The tag is the state of the sequence: each step sets the tag for the next tick, and a tag that
  // matches neither case does nothing.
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
  // The countdown runs apart from Timer1 and may not have reached zero; a later tick would write
  // "Please wait..." over the file line again.
  f.Timer2.enabled = false;
  ShowFileStatus(in, "");
  ShowStatus(in, "Creating Shortcut files...");
  // The outcome fields are reset before the attempts, so a step that fails leaves its "not done"
  // value for ShowFinished to read.
  in.mediaPathRecorded = false;
  in.installFolderRecorded = false;
  Step([&] { in.mediaPathRecorded = WriteMediaPath(in); });
  // A CD folder no settings line can hold (a line end in it): the install
  // folder is recorded rather than the CD's own value.
  if (!in.mediaPathRecorded) Step([&] { in.installFolderRecorded = RecordMediaLocation(in, kFolder + "\\"); });
  std::optional<std::string> launcher;
  Step([&] { launcher = LauncherText(in); });
  // Says that a text could be made, not that it was placed anywhere. ShowFinished needs the
  // difference to choose its message.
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
  // Timer1 is still running, so changing its tag and interval is enough: its next tick, about two
  // seconds on, calls ShowFinished.
  f.Timer1.tag = kWaitingAfterShortcuts;
  f.Timer1.interval = 2000;
}

void ShowFinished(Installer& in) {
  Form1& f = in.Form1;
  if (in.mediaPathRecorded) {
    f.Label2.caption = kInstalledText;
  } else {
    f.Label2.caption = kMediaPathNotRecorded;
    // Reached only when the CD's location was not recorded; the file line tells whether the
    // install folder was recorded in its place.
    f.Label4.caption = in.installFolderRecorded ? kMediaFromInstallFolder : kMediaPathFileStatus;
  }
  f.Command2.enabled = true;
  f.Command1.visible = false;
  f.Check1.visible = true;
  f.Timer1.interval = 9000;
  // Ends the sequence. The tag still names this step, so a running timer would call ShowFinished
  // again and repeat the message box.
  f.Timer1.enabled = false;
  // Fits the check box, which is ticked by design and could not be clicked while hidden; from here
  // Check1Click keeps the two in step.
  f.Command2.caption = "Run";
  // No desktop launcher: say where to start it (the menu, else the program).
  if (in.desktopLauncherPlaced) return;
  // The user needs a path the host understands; if there is none, the installer's own "C:\" path
  // is shown.
  auto onHost = [&](const std::string& path) { return in.platform.files.hostPath(path).value_or(path); };
  const std::string program = onHost(kFolder + "\\Velmor.exe");
  std::string text;
  // Tested first, because without a text neither place was tried, and a message about missing
  // folders would be untrue.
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
  // The start has its own Step so that the window still closes when the program cannot be started.
  if (f.Check1.visible && f.Check1.value == 1)
    Step([&] { in.platform.processes.startProgram(kFolder + "\\Velmor.exe", WindowStyle::Normal); });
  in.platform.toolkit.endProgram();
}

}  // namespace quenlory::setup
