// The installation: copy the course (a CD past the bounds refused first),
// make it runnable, record the media location, write the launchers. Nothing
// from the CD is run.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::setup {

struct Installer;

// The last status line, and the one when the media location was not recorded.
inline constexpr char kInstalledText[] = "Tavenmoor 4 is now installed";
inline constexpr char kMediaPathNotRecorded[] =
    "Tavenmoor 4 is installed, but its media location could not be recorded";
inline constexpr char kMediaPathFileStatus[] = "Could not write URLPath into C:\\Quenlory\\Data\\ZuQ.ini";
inline constexpr char kMediaFromInstallFolder[] = "Its media are read from C:\\Quenlory\\ instead of the CD";
// The status line when the CD is refused before anything is copied.
inline constexpr char kCdRefused[] = "This CD cannot be installed";
// The installer's log: what it left out and why.
inline constexpr std::string_view kInstallLog = "C:\\Quenlory\\Setup.log";

// The timer's tag: which step it waits for.
inline constexpr char kIdle[] = "0";
inline constexpr char kWaitingAfterBatch[] = "1";
inline constexpr char kWaitingAfterShortcuts[] = "2";

// The wait before the launchers (once the course's batch file's, not run now).
inline constexpr int kBatchWaitMs = 9000;

// Click of Command1.
void Install(Installer& in);
void RunInstallation(Installer& in);
void FinishProgramFiles(Installer& in);
// The status line, and the file line beneath it.
void ShowStatus(Installer& in, const std::string& text);
void ShowFileStatus(Installer& in, const std::string& text);
// Records the installer's folder as "URLPath"; false when the file did not
// take it (read-only, or a line end in the folder name).
bool WriteMediaPath(Installer& in);
// Writes `location` as "URLPath"; false when the settings file did not take it.
bool RecordMediaLocation(Installer& in, const std::string& location);

// Tick of Timer2: counts the wait before the launchers down on the file line.
void Timer2Tick(Installer& in);
// Tick of Timer1: runs the step its tag names; any other tag does nothing.
void Timer1Tick(Installer& in);
// Tag "1": the media location and the launchers, then a 2 s wait.
void PlaceShortcuts(Installer& in);
// Tag "2": finished, the user may leave (told if the media location was not
// recorded).
void ShowFinished(Installer& in);

// Click of Check1: Command2 says what leaving will do.
void Check1Click(Installer& in);
// Click of Command2: starts the program when asked to, and ends the installer.
void Leave(Installer& in);

}  // namespace quenlory::setup
