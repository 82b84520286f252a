// Starting other programs and documents. Nothing started is waited for.
#pragma once

#include <string>

namespace quenlory::platform {

// The window style a program is started with: a hint only on Linux.
enum class WindowStyle { Hidden, Normal, Minimized, MinimizedNoFocus, Maximized };

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // The running program's own folder as a Windows path, without a final
  // backslash unless it is a drive root ("C:\Quenlory", "Z:\").
  virtual std::string programFolder() = 0;
  // Starts a program (or a ".bat" file, by the shell) without arguments.
  virtual bool startProgram(const std::string& path, WindowStyle style) = 0;
  // Opens a document with its default program; false when there is none.
  virtual bool openDocument(const std::string& path, WindowStyle style) = 0;
  // Opens a folder in the desktop's file manager (the programs' "explorer.exe").
  virtual bool openFolder(const std::string& path, WindowStyle style) = 0;
  // This process, named so that no later process with its number matches.
  virtual std::string ownProcess() = 0;
  // True while the process an ownProcess() text names runs.
  virtual bool processRunning(const std::string& process) = 0;
  // The ownProcess() of the program whose startProgram started this one;
  // empty when started otherwise (by hand, by the desktop).
  virtual std::string startingProcess() = 0;
};

}  // namespace quenlory::platform
