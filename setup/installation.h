// The installation sequence: copying the course from the installer's folder
// into the install folder (a CD past the size bounds is refused before
// anything is copied), making it runnable, recording the media location,
// writing the launchers, and leaving. Nothing from the CD is run.
#pragma once

#include <string>
#include <string_view>

namespace quenlory::setup {

struct Installer;

// The status line at the end, and what the window says instead when the
// media location could not be recorded.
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

// The wait before the launchers are written, once given to the course's
// batch file, which the installer no longer runs.
inline constexpr int kBatchWaitMs = 9000;

// Click of Command1.
void Install(Installer& in);
void RunInstallation(Installer& in);
void FinishProgramFiles(Installer& in);
void ShowFileStatus(Installer& in, const std::string& text);
// Records the installer's folder as "URLPath"; false when the settings file
// did not take it (a read-only file, or a folder name with a line end).
bool WriteMediaPath(Installer& in);
// Writes `location` as "URLPath"; false when the settings file did not take it.
bool RecordMediaLocation(Installer& in, const std::string& location);

// Tick of Timer2: counts the wait before the launchers down on the file line.
void Timer2Tick(Installer& in);
// Tick of Timer1: runs the step its tag names; any other tag does nothing.
void Timer1Tick(Installer& in);
// Tag "1": the media location and the launchers, then a 2 s wait.
void PlaceShortcuts(Installer& in);
// Tag "2": the installation is finished and the user may leave. A media
// location that could not be recorded is told instead of "now installed".
void ShowFinished(Installer& in);

// Click of Check1: Command2 says what leaving will do.
void Check1Click(Installer& in);
// Click of Command2: starts the program when asked to, and ends the installer.
void Leave(Installer& in);

}  // namespace quenlory::setup
