/*
 * Runs the installation from the click on "Install" to the wait before the launchers. Install
 * locks the buttons and calls RunInstallation, which plans the copy, stops at a CD past its
 * bounds, and otherwise copies, finishes the programs, writes the log and installs the fonts in
 * one go. It ends by starting Timer1, whose ticks carry out the remaining steps.
 */
#include "setup/installation.h"

#include <optional>
#include <string>
#include <vector>

#include "common/failures.h"
#include "common/folder_text.h"
#include "setup/copy_plan.h"
#include "setup/file_steps.h"
#include "setup/fonts_and_shortcuts.h"
#include "setup/install_copy.h"
#include "setup/installer.h"

namespace quenlory::setup {

using common::Step;

namespace {

// A CD past the bounds is not installed: the learner is told which file.
void RefuseCd(Installer& in, const std::string& reason) {
  Form1& f = in.Form1;
  ShowFileStatus(in, "");
  ShowStatus(in, kCdRefused);
  in.platform.toolkit.messageBox(reason + ". Nothing was installed.", "Error");
  // Only the exit button comes back; "Install" stays disabled, so another try needs a new start of
  // Setup.
  f.Command2.enabled = true;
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
  // Derived from the interval Timer1 is given, so the countdown and the wait end at about the same
  // time.
  in.batchWaitSecondsLeft = kBatchWaitMs / 1000;
  in.Form1.Timer2.interval = 1000;
  in.Form1.Timer2.enabled = true;
  ShowFileStatus(in, "Please wait... " + std::to_string(in.batchWaitSecondsLeft) + " s");
}

}  // namespace

void Install(Installer& in) {
  Form1& f = in.Form1;
  ShowStatus(in, "Installing, please wait...");
  // Both are disabled before the copying, which processes window messages between files: a second
  // click would otherwise start an installation inside this one, or leave halfway.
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
  // Summed over the whole plan first, so the file line can say "1 of 300" from the first file on.
  for (const RowCopy& row : plan) count.total += static_cast<int>(row.names.size());
  for (const RowCopy& row : plan) Step([&] { CopyInstallFolder(in, row, count); });
  Step([&] { FinishProgramFiles(in); });
  // Written after the copying, so that files which could not be copied are in it along with those
  // left out by the plan.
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

void ShowStatus(Installer& in, const std::string& text) {
  in.Form1.Label2.caption = text;
  // Repaints at once, since the steps that follow may run for a while before window messages are
  // processed.
  in.Form1.Label2.refresh();
}

void ShowFileStatus(Installer& in, const std::string& text) {
  in.Form1.Label4.caption = text;
  in.Form1.Label4.refresh();
}

}  // namespace quenlory::setup
